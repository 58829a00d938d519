import QtQuick
import QtQuick.Dialogs

// Asks where to save a file the user keeps (a PDF, a CSV export), starting at a proposed
// file: its folder open, its name filled in. Proposed nothing (an empty URL: nothing to
// save), it stays closed.
//
//     SaveFileDialog {
//         id: saveDialog
//         nameFilters: ["PDF (*.pdf)"]
//         onChosen: file => model.savePdf(file)
//     }
//     onClicked: saveDialog.ask(model.pdfSuggestion())
FileDialog {
    id: dialog

    // The file the user settled on (a file URL).
    signal chosen(url file)

    function ask(proposed) {
        const text = proposed.toString()
        if (text === "")
            return
        currentFolder = text.substring(0, text.lastIndexOf("/"))
        selectedFile = proposed
        open()
    }

    fileMode: FileDialog.SaveFile
    // Qt's own dialog says "Open" and takes its texts from Qt's translations otherwise.
    acceptLabel: qsTrId("actionSave")
    rejectLabel: qsTrId("actionCancel")
    onAccepted: chosen(selectedFile)
}
