#pragma once
// The techniques of patterns over a few cells: claiming, wings, single-digit patterns, colouring,
// uniqueness tests and fish with fins.

#include "verfahren/weiterfund.h"

// The number of the last pattern technique; the chains follow.
constexpr int kLetztesMuster = 30;

bool Claiming(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool XYFluegel(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool XYZFluegel(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool WFluegel(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool EntferntePaare(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool Wolkenkratzer(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool Drachen(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool TurbotFisch(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool LeeresRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool EinfacheFaerbung(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool Mehrfachfaerbung(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool EindeutigesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool VerstecktesRechteck(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool BugPlusEins(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool FlossenFisch(const Brett& b, const Weiterkontext& k, Weiterfund& f);
bool SashimiFisch(const Brett& b, const Weiterkontext& k, Weiterfund& f);
