/*
 * Answers calls to a set of pattern techniques with a constant result. Each function returns false
 * at once, which a caller reads as no finding, just as from a search that ends without a hit. The
 * parameters are unnamed, so board and context are not read and the Weiterfund keeps whatever it
 * held before the call. The functions share no state and do not call one another, so their order
 * does not matter.
 */
#include "verfahren/muster.h"

// Not yet searched for: each finds nothing until its search is written.
bool Claiming(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool XYFluegel(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool XYZFluegel(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool WFluegel(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool EntferntePaare(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool Wolkenkratzer(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool Drachen(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool TurbotFisch(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool LeeresRechteck(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool EinfacheFaerbung(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool Mehrfachfaerbung(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool EindeutigesRechteck(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool VerstecktesRechteck(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool BugPlusEins(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool FlossenFisch(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
bool SashimiFisch(const Brett&, const Weiterkontext&, Weiterfund&) {
  return false;
}
