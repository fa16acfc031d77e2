import QtQuick

// The body-part editor: the 3D editors' window over one large body part, with the preview of the
// whole skin in the view column.
ModelEditorWindow {
    partEditor: true
}
