#pragma once
// The common start of reading a protocol file (intermediate states, solutions): choose the file, read
// it whole, and refuse it with a notice when it cannot be read or is too short for one block.

#include <optional>
#include <string>
#include <vector>

class Dateizugriff;
class Oberflaeche;

struct EingeleseneDatei {
  std::string Pfad;
  std::vector<std::string> Zeilen;
};

// kopf begins the notices about the file's size ("… Ursprungsdatei ist <Pfad>\rDie Datei umfasst ");
// after a successful read the notice that the file can be processed is shown as well.
std::optional<EingeleseneDatei> ProtokollEinlesen(Oberflaeche& o, Dateizugriff& d, const std::string& titel,
                                                  const std::string& nichtsEingelesen,
                                                  const std::string& kopfAnfang, std::size_t minZeilen);
