#pragma once

class QPrinter;
struct MarginesyMm;

// The widths of the detail report's tables and pictures, in screen pixels, all derived from the
// printable width of the page.
struct SzerokosciSzczegolow {
    SzerokosciSzczegolow(int szerokoscDrukowania, bool drukarkaPozioma);

    int raport;         // W: 95% of the printable width
    int kolumnaZdjec;   // P: the photo column at the left, twice as wide across the sheet
    int etykieta = 150; // L: the label column of one-column mode
    int etykietaDwie;   // label and value columns of two-column mode
    int wartoscDwie;
    int etykietaBezZdjec; // one-column mode without a photo column at the left
    int wartoscBezZdjec;
    int wartoscObokZdjec;   // one-column value beside the photo column
    int zdjecieNaGorze;     // the one main photo on top
    int dwaZdjeciaNaGorze;  // each of two main photos on top
    int zdjecieZLewej;      // a main photo at the left
    int komorkaListy = 200; // a cell of the photo list and its picture
    int zdjecieListy = 150;
};

// The width inside the margins of the printer's printable page (what lies right of the printer's
// unprintable right edge is lost), in the printer's own dots and then scaled to 96 per inch, as
// the printer's driver reports it.
int SzerokoscDrukowaniaDrukarki(const QPrinter& drukarka, const MarginesyMm& marginesy);
