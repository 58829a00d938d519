import QtQuick
import Parlorbox.Base
import Parlorbox.Common

Item {
    id: page
}
