// Ids of the device texts that more than one file of the model shows, each with its English
// text (as in teksty/dane/en.txt). A text only one file shows keeps its id in that file. Several
// texts read the same in English under different ids (the device translates them apart): the
// names tell them apart.
#pragma once

constexpr int TEKST_AUTO = 54;                   // "Auto-browse"
constexpr int TEKST_NIE = 55;                    // "No"
constexpr int TEKST_TAK = 56;                    // "Yes"
constexpr int TEKST_UKRYTY = 58;                 // "Hidden"
constexpr int TEKST_WIDOCZNY = 59;               // "Visible"
constexpr int TEKST_1_MIN = 81;                  // "1 min"
constexpr int TEKST_JEDNOSTKA = 128;             // "Unit"
constexpr int TEKST_PODPOWIEDZ_JEDNOSTKI = 129;  // "The engineering unit of the process value."
// "The type of physical quantity\ncannot be changed, for this\nprocess value is already used\nin
// a formula."
constexpr int TEKST_WIELKOSC_W_FORMULE = 131;
constexpr int TEKST_FILTR = 141;           // "Filter"
constexpr int TEKST_WYLACZONY = 143;       // "Off"
constexpr int TEKST_2_MIN = 144;           // "2 mins"
constexpr int TEKST_3_MIN = 145;           // "3 mins"
constexpr int TEKST_5_MIN = 146;           // "5 mins"
constexpr int TEKST_FORMAT = 152;          // "Format"
constexpr int TEKST_ALARM = 195;           // "Alarm"
constexpr int TEKST_STEROWANIE = 199;      // "Control"
constexpr int TEKST_ZDARZENIE = 201;       // "Event"
constexpr int TEKST_ZAMIANA = 203;         // "Swap intervals"
constexpr int TEKST_NIE_DO_UZYCIA = 211;   // "{08}NThis value cannot be used"
constexpr int TEKST_ZADNE = 261;           // "None", of the events of an input or a system
constexpr int TEKST_OBA = 262;             // "Both", of the events of an input or a system
constexpr int TEKST_WYBIERZ_MEDIUM = 326;  // "Choose a medium."
constexpr int TEKST_WODA = 327;            // "Water", the first medium of a list
constexpr int TEKST_NOWE_MEDIUM = 328;     // "Add on a new medium\nfrom a file."
constexpr int TEKST_OBA_PROGU = 499;       // "Both", of the events of a threshold
constexpr int TEKST_SMS = 511;             // "Send a text"
// "This feature requires a GSM modem to be connected and properly configured."
constexpr int TEKST_PODPOWIEDZ_SMS = 512;
constexpr int TEKST_DZIEN = 528;      // "Day"
constexpr int TEKST_GODZINA = 531;    // "Hour"
constexpr int TEKST_NIE_PORTU = 578;  // "No", of the communication ports
constexpr int TEKST_TAK_PORTU = 579;  // "Yes", of the communication ports
constexpr int TEKST_HASLO = 595;      // "Password"
// "{08}SThe name is too wide to be displayed correctly."
constexpr int TEKST_NAZWA_ZA_SZEROKA = 648;
constexpr int TEKST_WE = 725;    // "IN", the start of an input's name
constexpr int TEKST_USUN = 727;  // "Remove"
