import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Settings

// Placeholder until the group's rows are built.
Column {
    spacing: 16
}
