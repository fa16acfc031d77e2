import QtQuick

// The terms for publishing a skin on the market.
CardDialog {
    id: root
    title: "Market terms"
    closeName: "closeWindow"
    primaryName: "closeWindow2"
    primaryTitle: "I understand"
    showCancel: false
    UiTransition { objectName: "quit"; target: root; effect: "quit"; duration: Theme.quitSeconds }

    Flickable {
        width: parent.width
        height: 560
        contentHeight: terms.implicitHeight
        clip: true
        UiText {
            id: terms
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignTop
            font.pixelSize: Theme.fontCaption
            textFormat: Text.StyledText
            text: "<b>1. Your skin, your rights.</b> Upload only skins you made yourself or may share. You keep your rights; you allow the market to store your skin and show it to others.<br><br>"
                + "<b>2. Public and private.</b> A public skin is listed for everyone, who may download it, use it in the game and change it for themselves. A private skin is listed only for you.<br><br>"
                + "<b>3. Be kind.</b> No hateful, violent, sexual or otherwise offensive pictures or names, no personal data of anyone, no advertising. Such skins are taken down.<br><br>"
                + "<b>4. Changes and removal.</b> You can rename your skin, change its category and visibility, or delete it at any time from its detail page. Copies others downloaded before stay with them.<br><br>"
                + "<b>5. No guarantee.</b> The market is offered as it is; a skin may be unavailable at times. Counters of views, likes and downloads are for fun and may be reset.<br><br>"
                + "<b>6. What we keep.</b> For your uploads we keep an anonymous identity of this installation, so only you can change them, and nothing else about you."
        }
    }
}
