import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Shell

// Opens the drawer on handsets; elsewhere widens or narrows the sidebar.
IconButton {
    glyph: "\ue5d2"  // menu
    // Qt's own translation of its menu button's text.
    tooltip: qsTranslate("QMdiSubWindow", "Menu")
}
