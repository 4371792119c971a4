/*
 * Answers SueDeCoq with false at once, leaving the finding untouched.
 */
#include "verfahren/ketten.h"

bool SueDeCoq(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
