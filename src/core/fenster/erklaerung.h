#pragma once
// The reader of the findings that explains them in the window: with "Verbesserungen anzeigen"
// ticked and no solve running it frames each finding of checks 7 to 14 that is worth a notice,
// shows the notice and redraws the grid after the strike; the contradictions are reported as
// the checks always did, once. The texts are made from the records alone.

#include <string>

#include "checks/fund.h"

class Anzeige;
class Oberflaeche;
struct Element;
class Bedienung;
struct Schalter;

// The text of the notice that explains a finding of checks 7 to 14; empty for the others.
std::string Erklaerungstext(const Fundangaben& f);

class Erklaerung : public Fundweg {
 public:
  Erklaerung(Schalter& f, Bedienung& e, Oberflaeche& o, Anzeige& a);

  // Checks 1 to 6 never explain themselves and find no contradiction.
  bool Hoert(int pruefung) const override { return pruefung >= 7; }
  void Gefunden(const Fundangaben& f) override;
  void Angewendet(const Fund& f) override;
  void Beendet(int pruefung) override;

  // A run of checks started by the user (a check run, the pass of an entry, the placing of the
  // determined digits). "Ohne Erklärungen weiter" on one of its notices ends the explanations
  // until the outermost run ends; the runs nest.
  class Lauf {
   public:
    explicit Lauf(Erklaerung& e) : e_(e) { ++e_.laeufe_; }
    ~Lauf() {
      if (--e_.laeufe_ == 0) e_.ohne_ = false;
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

   private:
    Erklaerung& e_;
  };

 private:
  // Whether a finding is explained: the box ticked, no solve running, and explanations not
  // ended in this run.
  bool Erklaeren() const;
  bool LohntNotiz(const Fundangaben& f) const;
  void Rahmen(const Fundangaben& f);

  Schalter& f_;
  Oberflaeche& o_;
  Anzeige& a_;
  Element& verbAnz_;
  int laeufe_ = 0;
  bool ohne_ = false;
  // Frames of an explanation are on the grid: it is redrawn once the finding has struck (a
  // hermit's once the check is done).
  bool erklaert_ = false;
};
