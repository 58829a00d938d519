pragma Singleton

import QtQuick

// Opens a running session: a dialog on wide windows, a full page on handsets.
QtObject {
    // `host` is any item of the window the session opens over.
    function openSession(host, sessionId) {
    }
}
