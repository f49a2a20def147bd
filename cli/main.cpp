#include <cstdio>
int main() { std::puts("quiltmark-cli"); return 0; }
