import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session

// One running session.
Item {
    property string sessionId
    property bool asDialog: false
}
