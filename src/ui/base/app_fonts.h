#pragma once

// Loads the fonts shipped inside the binary (Inter in four weights, the Material icons) and
// makes Inter the application's font, with colour emoji as its first fallback. Scripts
// Inter lacks (Arabic, Persian, Devanagari, Thai, Chinese) fall back to the system's Noto
// families through fontconfig.
void loadAppFonts();
