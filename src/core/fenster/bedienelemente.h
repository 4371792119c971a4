#pragma once
// Every control of the window by a name the compiler checks. A misspelt name does not compile,
// and a name read at run time (a widget's object name) is looked up and refused when unknown,
// never created.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// One entry per control; the order is the window's, from the top rows to the developer panel.
// The check boxes follow the list of checks and the preset buttons the Stufen, so that the box
// of a check and the button of a Stufe are found by counting.
// clang-format off
#define GITTERLUPE_BEDIENELEMENTE(X) \
  /* the top rows */ \
  X(NeuBt) X(OeffnenBt) X(SpeichernBt) X(Bildsp) X(DatMenSp) X(HilfeBt) X(ESUDBt) X(EndeBtn) \
  X(FreieOptionenLbl) X(FreieOptionenEd) X(SudKommentarEd) X(KonsequenzBtn) \
  /* the command pages */ \
  X(BefehlePC) X(LoesTS) X(AutoLTS) X(TransformatinsTS) X(WEinsetzenBt) X(pruefe) X(PRFortsetzung) \
  X(ZurueckStartwBtn) X(SetzungenAlsStartwBtn) X(AktZelleL) X(NeuZeichnenBtn) X(HilfeLoesBtn) X(Label11) \
  X(Label1) X(LoesungBer) X(HilfeALBtn) X(AlteLoesLoeschBtn) X(PrBAllePrCB) X(Label7) X(MaxAnzLoesEd) \
  X(Label5) X(Label8) X(SpiegelnHDBtn) X(SpiegelnNDBtn) X(BereichRG) X(ZeiSpaRG) X(ZyklusLbl) X(ZyklusEd) \
  X(VertauscheBtn) X(ZifPermutLbl) X(ZifPermutEd) X(ZifPermutBtn) X(PermAnzCB) X(HilfeTrfBtn) \
  /* the settings panel: the fourteen check boxes in list order, the five preset buttons in Stufe order */ \
  X(EinstPanel) X(Zeilenpr) X(Spaltenpr) X(Quadrantenpr) X(ZeilenAnzPr) X(SpaltenAnzPr) \
  X(QuadrantenAnzPr) X(EinsiedlerCB) X(SiZeilenId) X(SiSpaltenId) X(SiTMZ) X(SiTMSp) X(SiTMQu) \
  X(ZFischCB) X(SpFischCB) X(SchwGr1Btn) X(SchwGr2Btn) X(SchwGr3Btn) X(SchwGr4Btn) X(SchwGr6Btn) \
  X(HilfePrBtn) X(HilfeFaBtn) X(VerbAnzCB) X(QuadLoeschCB) X(EUeberPr) \
  /* the intermediate-state store */ \
  X(ZWPanel) X(Label6) X(Label2) X(AutoSp) X(DatenSp) X(DatenRe) X(DatenLoe) X(DatenZWSp) X(DatenZWEinl) \
  X(ZW1AnzBtn) X(RSp) X(VSp) X(ZWLBtn) X(HilfeZwSpBtn) X(Startdaten) X(Label15) \
  /* the solution variants */ \
  X(LoesKommBer) X(LoesZeigTxt) X(LoesKommBerPanelHilfeBtn) X(LoesKommBerPanelWegBtn) X(Fortschritt) \
  X(Erster) X(VorigeLoes) X(StartLoes) X(NaechsteLoes) X(Letzter) X(PrAufGl) X(LoesUeberprBtn) \
  X(LoesEinlBtn) X(LoesSpBtn) X(Label3) X(LoesNum) X(TextLoes) X(TextLoes2) X(Label14) \
  X(LoesKommBerAnzBtn) \
  /* the developer panel and the grid */ \
  X(EntwPanel) X(Test) X(ZZBtn) X(TestName) X(ZwWBtn) X(LoesBtn) X(Label9) X(EntwMLesBtn) X(EntwMSpBtn) \
  X(EntwMemo) X(SImage)
// clang-format on

enum class Bedienelement : std::uint8_t {
#define GITTERLUPE_WERT(name) name,
  GITTERLUPE_BEDIENELEMENTE(GITTERLUPE_WERT)
#undef GITTERLUPE_WERT
};

inline constexpr std::array kBedienelementNamen = {
#define GITTERLUPE_NAME(name) std::string_view(#name),
    GITTERLUPE_BEDIENELEMENTE(GITTERLUPE_NAME)
#undef GITTERLUPE_NAME
};

inline constexpr std::size_t kAnzBedienelemente = kBedienelementNamen.size();

constexpr std::string_view Name(Bedienelement b) {
  return kBedienelementNamen[std::size_t(b)];
}

// The control of that name; none when the window has no such control.
constexpr std::optional<Bedienelement> BedienelementNachName(std::string_view name) {
  for (std::size_t i = 0; i < kAnzBedienelemente; ++i)
    if (kBedienelementNamen[i] == name) return Bedienelement(i);
  return std::nullopt;
}

// The check box of check nr (1..14) and the preset button of Stufe 1..5.
constexpr Bedienelement KastenDerPruefung(int nr) {
  return Bedienelement(int(Bedienelement::Zeilenpr) + nr - 1);
}
constexpr Bedienelement KnopfDerStufe(int stufe) {
  return Bedienelement(int(Bedienelement::SchwGr1Btn) + stufe - 1);
}

static_assert(KastenDerPruefung(14) == Bedienelement::SpFischCB &&
              KnopfDerStufe(5) == Bedienelement::SchwGr6Btn);
