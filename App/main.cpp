#include <cstdio>

int main() {
    std::printf("CardGame: headless run, frames=120\n");
    return 0;
}
