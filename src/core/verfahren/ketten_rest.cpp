#include "verfahren/ketten.h"

bool AlsXZ(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool AlsXYFluegel(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool AlsKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool SueDeCoq(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
