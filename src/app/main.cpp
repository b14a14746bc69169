#include "engine/engine.hpp"
int main() { dawn::Engine e; return 0; }
