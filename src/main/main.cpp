/*
 * Hands control to the command loop and returns its exit status.
 */
#include "main/Zandrel.h"

int main() { return zandrel::Zandrel::main(); }
