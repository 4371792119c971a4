/*
 * Answers each chain technique with false at once, reading neither the board nor the context and
 * leaving the Weiterfund untouched. A caller is therefore told that nothing was found and can go
 * on with the same finding. The functions share no state, so their order does not matter.
 */
#include "verfahren/ketten.h"

// Not yet searched for: each finds nothing until its search is written.
bool XKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool XYKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool AlternierendeKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool GruppierteKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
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
bool ErzwingendeKette(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool ErzwingendesNetz(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
