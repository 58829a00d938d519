import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Session
import Parlorbox.Stations

// The floor: every station of the venue as a card.
Item {
    objectName: "page_navStations"
}
