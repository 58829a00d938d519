import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Settings

// Placeholder until the group's rows are built.
Column {
    signal lockRequested

    spacing: 16
}
