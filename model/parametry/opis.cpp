/*
 * Handles a tag of up to 25 characters kept in 26 bytes of the settings image. Loading records
 * only where the bytes lie (miejsce_); the stored text is read on demand from U().obraz_ustawien,
 * and an edit is held in edytowany_ until a save writes it. przenies_rekord carries the offset and
 * any pending edit in a record of their own.
 */
#include "parametry/opis.h"

#include <cstring>

#include "drzewo/stan_drzewa.h"
#include "lcd/lcd.h"
#include "parametry/opcja.h"
#include "sett_fp3.h"
#include "teksty/komunikaty.h"

namespace {
constexpr int TEKST_OPIS_URZADZENIA = 35, TEKST_PROCESOR = 37, TEKST_OPIS = 447,
              TEKST_BRAK_OPISU = 449, TEKST_ZA_DLUGI = 627, TEKST_ZA_SZEROKI = 628;

// Stops at the first zero byte or after 26 bytes, whichever comes first.
std::string z_bajtow(const std::uint8_t* b) {
  return std::string(reinterpret_cast<const char*>(b),
                     strnlen(reinterpret_cast<const char*>(b), Par_Opis::ROZMIAR));
}
}  // namespace

Par_Opis::Par_Opis(const char* prefiks)
    : Par_Poj(tekst(prefiks && prefiks[0] == '.' ? TEKST_OPIS_URZADZENIA : TEKST_OPIS)),
      prefiks_(prefiks) {}

void Par_Opis::domyslna() {
  // The device tag defaults to the processor text, others to an empty text, held as an edit until
  // the next save.
  edytowany_ = urzadzenia() ? tekst(TEKST_PROCESOR) : "";
}

std::string Par_Opis::zapisany() const {
  const auto& obraz = U().obraz_ustawien;
  // An offset past the image's end reads as no text.
  if (miejsce_ + ROZMIAR > obraz.size()) return {};
  return z_bajtow(obraz.data() + miejsce_);
}

int Par_Opis::przenies(Kursor& k, std::uint8_t flagi) {
  std::uint8_t bajty[ROZMIAR] = {};
  if (!(flagi & PRZ_ZAPIS)) {
    miejsce_ = k.pozycja();
    edytowany_.reset();
    k.przesun(ROZMIAR);
  } else if (edytowany_) {
    // At most 25 bytes are copied into a zeroed buffer, so the last byte is always zero; once
    // written, the edit is dropped because the image now holds it.
    std::memcpy(bajty, edytowany_->data(), std::min(edytowany_->size(), NAJDLUZSZY));
    miejsce_ = k.pozycja();
    k.przenies(bajty, ROZMIAR, true);
    edytowany_.reset();
  } else if (flagi & PRZ_BEZ_ALIASOW) {
    const std::string t = zapisany();
    std::memcpy(bajty, t.data(), std::min(t.size(), NAJDLUZSZY));
    k.przenies(bajty, ROZMIAR, true);
  } else {
    k.przesun(ROZMIAR);
  }
  return 0;
}

void Par_Opis::przenies_rekord(Kursor& k, bool zapis) {
  // The place in the image and an edit not yet stored.
  std::uint32_t miejsce = std::uint32_t(miejsce_);
  k.slowo32(miejsce, zapis);
  std::uint8_t jest = edytowany_.has_value();
  k.bajt(jest, zapis);
  std::uint8_t bajty[ROZMIAR] = {};
  if (zapis && edytowany_)
    std::memcpy(bajty, edytowany_->data(), std::min(edytowany_->size(), NAJDLUZSZY));
  k.przenies(bajty, ROZMIAR, zapis);
  if (!zapis) {
    miejsce_ = miejsce;
    if (jest)
      edytowany_ = z_bajtow(bajty);
    else
      edytowany_.reset();
  }
}

std::string Par_Opis::tekst_opisu() const {
  return edytowany_ ? *edytowany_ : zapisany();
}

std::string Par_Opis::pokazywany() const {
  std::string t = tekst_opisu();
  return t.empty() ? tekst(TEKST_BRAK_OPISU) : t;
}

void Par_Opis::edycja() {
  sett_fp3& u = U();
  if (ukladu()) {
    std::string etykieta = prefiks_;
    // Systems 0 to 5 replace the prefix's last character with a letter: "$" for system 1 gives the
    // label "B.".
    if (drzewo.biezacy_uklad < 6) etykieta.back() = "ABCXYZ"[drzewo.biezacy_uklad];
    u.etykieta = etykieta + ".";
  } else if (!urzadzenia()) {
    nazwa_wartosci(drzewo.biezaca_wartosc, u.etykieta);
  }
  u.wartosc_tekst = tekst_opisu();
}

std::uint8_t Par_Opis::zatwierdz() {
  // A click or a choice types nothing: only typing changes a tag.
  const char* wpisany = U().wpisany_tekst;
  if (!wpisany) return cd_odswiez;
  const std::string nowy = wpisany;
  if (nowy.size() > NAJDLUZSZY) {
    komunikat_urzadzenia(tekst(TEKST_ZA_DLUGI), 1);
    return cd_odswiez;
  }
  if (nowy == tekst_opisu()) return cd_odswiez;
  // Width limits by tag kind; the first argument of the width call is 0 for the device tag and 1
  // otherwise.
  const int granica = urzadzenia() ? 136 : ukladu() ? 122 : 111;
  if (lcd_szerokosc_w(urzadzenia() ? 0 : 1, nowy) > granica) {
    komunikat_urzadzenia(tekst(TEKST_ZA_SZEROKI), 1);
    return cd_odswiez;
  }
  // Typing back the stored text drops the edit instead of keeping a copy equal to the image.
  if (nowy == zapisany())
    edytowany_.reset();
  else
    edytowany_ = nowy;
  return cd_odswiez_pelne;
}
