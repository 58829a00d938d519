import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Parlorbox.Base
import Parlorbox.Common
import Parlorbox.Lock
import Parlorbox.Shell
import Parlorbox.App

// The root: the start-up screen until the database is ready, then the lock screen while
// locked, otherwise the home shell, in the theme, language and writing direction of the
// settings, all switched live.
ApplicationWindow {
    id: window

    readonly property bool databaseReady: App.state.databaseStartupProvider.ready
    readonly property bool locked: App.state.appLockedProvider.locked

    title: "Parlorbox"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 520
    visible: true
    color: AppTheme.background

    Material.theme: AppTheme.dark ? Material.Dark : Material.Light
    Material.primary: AppTheme.brand
    Material.accent: AppTheme.brand
    Material.background: AppTheme.surface
    Material.foreground: AppTheme.onSurface

    LayoutMirroring.enabled: App.state.languageProvider.rightToLeft
    LayoutMirroring.childrenInherit: true
    // Material writes button texts in capitals by QFont's rule, which knows no language
    // (Turkish "Siparişler" would become "SIPARIŞLER"): texts keep the case they were written
    // in, and a design that wants capitals asks App.upper() for the language's own.
    font.capitalization: Font.MixedCase

    DatabaseGoneBanner {
        id: goneBanner
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 11
    }

    Loader {
        id: home
        objectName: "home"
        anchors.top: goneBanner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: !window.databaseReady ? startupScreen
                                               : window.locked ? lockScreen : homeShell
    }

    Component {
        id: startupScreen
        StartupScreen {}
    }

    Component {
        id: lockScreen
        LockScreen {}
    }

    Component {
        id: homeShell
        HomeShell {}
    }

    FocusRing {
        focusWindow: window
    }

    Loader {
        anchors.fill: parent
        z: 10
        active: window.databaseReady
        sourceComponent: InAppMessageHost {}
    }

    Connections {
        target: App
        function onToastRequested(message, icon) {
            Toast.show(window.contentItem, message, icon)
        }
    }
}
