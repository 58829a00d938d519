import QtQuick
import QtQuick.Controls
import Parlorbox

Item {
    objectName: "lockScreen"
}
