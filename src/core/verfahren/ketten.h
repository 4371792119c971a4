#pragma once
// The techniques of chains: X- and XY-chains, alternating inference chains and nice loops (also
// grouped), almost locked sets, Sue de Coq, and forcing chains and nets before any guess.

#include "verfahren/weiterfund.h"

bool XKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool XYKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool AlternierendeKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool GruppierteKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool AlsXZ(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool AlsXYFluegel(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool AlsKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool SueDeCoq(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool ErzwingendeKette(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool ErzwingendesNetz(const Brett& b, const Weiterkontext& k, Weiterfund& f);
