/*
 * Forwards refresh requests to the board's candidate count or to the display, through references
 * that must outlive the object; ErklaerbildWeg redraws only if Erklaerbild was called since the
 * last redraw it made.
 */
#pragma once
// The refreshes as the program wires them: the recount goes to the board's count, everything
// drawn to the display.

#include "board/brett.h"
#include "board/optionen.h"
#include "display/anzeige.h"
#include "fenster/bedienung.h"
#include "oberflaeche/auffrischung.h"

class Auffrischer final : public Auffrischung {
 public:
  Auffrischer(Brett& b, Bedienung& e, Anzeige& a) : b_(b), e_(e), a_(a) {}

  // The leading :: reaches the free function; without it the name would find this member, which
  // takes no arguments.
  void AnzOptBer() override { ::AnzOptBer(b_, e_); }
  void Neuschreibung() override { a_.Neuschreibung(); }
  void ZeichneGanzNeu() override { a_.ZeichneGanzNeu(); }
  void ZeichneUmrandungFeld(int Zeile, int Spalte, Farbe ClX) override {
    a_.ZeichneUmrandungFeld(Zeile, Spalte, ClX);
  }
  void ZeichneUmrandungEinheit(int Art, int Nr, Farbe ClX) override {
    a_.ZeichneUmrandungEinheit(Art, Nr, ClX);
  }
  void Erklaerbild() override { erklaert_ = true; }
  void ErklaerbildWeg() override {
    if (!erklaert_) return;
    erklaert_ = false;
    a_.ZeichneGanzNeu();
  }

 private:
  Brett& b_;
  Bedienung& e_;
  Anzeige& a_;
  bool erklaert_ = false;
};
