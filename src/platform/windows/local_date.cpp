#include "platform/media/local_date.h"

#include <ctime>

Date LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);  // Windows' thread-safe one, arguments the other way round
    return Date{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}
