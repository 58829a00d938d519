pragma Singleton
import QtQuick

QtObject {
    function show(item, message, icon) {
    }
}
