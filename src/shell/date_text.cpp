/*
 * Formats a date in a 16-byte buffer, bounding fields by remainder.
 */
#include "shell/date_text.h"

#include <cstdio>

std::string DateText(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
    return text;
}
