#include <cstdio>

int main() {
    std::puts("quiz-app: no content loaded yet");
    return 0;
}
