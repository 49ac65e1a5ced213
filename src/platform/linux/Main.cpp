/*
 * Hands control to Quorvel, whose result becomes the exit status.
 */
#include "platform/Process.h"

int main() {
  return Quorvel();
}
