#include "verteiler.h"

#include <chrono>

Verteiler::Verteiler(const Einstellungen& e, Fortschritt& fortschritt, Ausgeben ausgeben)
    : e_(e), fortschritt_(fortschritt), ausgeben_(std::move(ausgeben)), maxUnterwegs_(4L * e.Jobs + 16) {}

Verteiler::~Verteiler() {
  {
    std::lock_guard l(m_);
    abbruch_ = true;
  }
  arbeit_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void Verteiler::Arbeite() {
  Arbeiter arbeiter(e_);
  std::unique_lock l(m_);
  for (;;) {
    arbeit_.wait(l, [&] { return abbruch_ || eingabeZuEnde_ || !offen_.empty(); });
    if (abbruch_ || offen_.empty()) return;
    auto [nummer, auftrag] = std::move(offen_.front());
    offen_.pop_front();
    l.unlock();
    Ergebnis r = arbeiter.Loese(auftrag.Raetsel, auftrag.Ziffern, auftrag.Ort);
    l.lock();
    fertig_.emplace(nummer, std::move(r));
    LiefereBereite();
  }
}

bool Verteiler::Loese(Auftrag a) {
  {
    std::lock_guard l(m_);
    offen_.emplace_back(naechsteNummer_++, std::move(a));
  }
  // A worker holds a whole core object: one more only for a puzzle that has come, never more than
  // there are puzzles.
  if (threads_.size() < std::size_t(e_.Jobs)) threads_.emplace_back([this] { Arbeite(); });
  arbeit_.notify_one();
  return Warte(maxUnterwegs_);
}

bool Verteiler::Fertig(Ergebnis r) {
  {
    std::lock_guard l(m_);
    fertig_.emplace(naechsteNummer_++, std::move(r));
    if (!LiefereBereite()) return false;
  }
  return Warte(maxUnterwegs_);
}

bool Verteiler::Ende() {
  {
    std::lock_guard l(m_);
    eingabeZuEnde_ = true;
  }
  arbeit_.notify_all();
  const bool gut = Warte(0);
  fortschritt_.Loesche();
  return gut;
}

bool Verteiler::LiefereBereite() {
  if (abbruch_) return false;
  std::vector<Ergebnis> bereit;
  for (auto p = fertig_.find(naechsteAusgabe_); p != fertig_.end(); p = fertig_.find(naechsteAusgabe_)) {
    bereit.push_back(std::move(p->second));
    fertig_.erase(p);
    ++naechsteAusgabe_;
  }
  if (bereit.empty()) return true;
  for (const Ergebnis& r : bereit)
    if (!r.Ausgabe.empty()) ++geloest_;
  if (!ausgeben_(bereit)) {
    abbruch_ = true;
    arbeit_.notify_all();
    erledigt_.notify_all();
    return false;
  }
  fortschritt_.Melde(geloest_);
  if (naechsteNummer_ - naechsteAusgabe_ <= bisHoechstens_) erledigt_.notify_all();
  return true;
}

bool Verteiler::Warte(long hoechstens) {
  std::unique_lock l(m_);
  if (naechsteNummer_ - naechsteAusgabe_ > hoechstens) {
    // Once it has to wait, the reading waits for half the results owed, not for each: a wake-up
    // costs the workers more than the handing on itself.
    bisHoechstens_ = hoechstens / 2;
    // A slow puzzle holds the line back: the progress line keeps moving meanwhile.
    while (!abbruch_ && naechsteNummer_ - naechsteAusgabe_ > bisHoechstens_)
      if (!erledigt_.wait_for(l, std::chrono::milliseconds(250), [&] {
            return abbruch_ || naechsteNummer_ - naechsteAusgabe_ <= bisHoechstens_;
          }))
        fortschritt_.Melde(geloest_);
    bisHoechstens_ = -1;
  }
  return !abbruch_;
}
