#pragma once
// The one notice and question window of the program.

#include <string>

// A notice with one button; modal.
void HinweisDialog(const std::string& HinweisTitel, const std::string& HinweisText,
                   const std::string& HinweisAktion);
// A question with "Ja" and "Nein"; modal; true after "Ja".
bool FrageDialog(const std::string& Titel, const std::string& Txt);
