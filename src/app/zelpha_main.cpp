// zelpha: the game in its SDL window.
#include <iostream>

int main() {
    std::cerr << "zelpha: the window is not built yet\n";
    return 1;
}
