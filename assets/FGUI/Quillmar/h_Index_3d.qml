import QtQuick

// The whole-model editor: the 3D editors' window over the whole model.
ModelEditorWindow {}
