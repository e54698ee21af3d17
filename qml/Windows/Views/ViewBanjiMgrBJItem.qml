import QtQuick 2.15
import Themes 1.0

// A tile of the class grid; the placeholder tile ("创建班级") when isAddItem.
// Reads the model roles of its class.
Rectangle {
    id: tile
    objectName: model.isAddItem ? "tileCreate" : "tileClass_" + model.bid

    signal createClicked()
    signal membersClicked()
    signal inviteClicked()
    signal dissolveClicked()

    radius: 12
    color: model.isAddItem ? (addArea.containsMouse ? "#eaf7f0" : Qt.rgba(1, 1, 1, 0.85)) : "white"
    border.color: model.isAddItem ? ThemeValues.colorQYTGreen : "#d6e9df"
    border.width: model.isAddItem ? 2 : 1

    // the placeholder
    Column {
        visible: model.isAddItem
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ThemeFAFonts.fas_plus
            font.family: ThemeOpts.getFAFontName("fas")
            font.weight: Font.Black
            font.pixelSize: 46
            color: ThemeValues.colorQYTGreen
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "创建班级"
            font.pixelSize: 22
            font.bold: true
            color: ThemeValues.colorQYTGreenDark
        }
    }
    MouseArea {
        id: addArea
        objectName: "btnCreateClass"
        anchors.fill: parent
        visible: model.isAddItem
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.createClicked()
    }

    // a class
    Item {
        visible: !model.isAddItem
        anchors.fill: parent
        anchors.margins: 16

        Rectangle {
            id: badge
            width: 54; height: 54; radius: 27
            color: "#e6f6ee"
            Text {
                anchors.centerIn: parent
                text: ThemeFAFonts.fas_users
                font.family: ThemeOpts.getFAFontName("fas")
                font.weight: Font.Black
                font.pixelSize: 24
                color: ThemeValues.colorQYTGreen
            }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.verticalCenter: badge.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                text: model.banji_name
                font.pixelSize: 20
                font.bold: true
                color: ThemeValues.colorGray800
                elide: Text.ElideRight
            }
            Text {
                text: ThemeOpts.sFM("班级码：{0}", model.banji_code)
                font.pixelSize: 14
                color: ThemeValues.colorGray600
            }
        }
        Text {
            anchors.top: badge.bottom
            anchors.topMargin: 16
            text: ThemeOpts.sFM("学生 {0} 人", model.member_count)
            font.pixelSize: 16
            color: ThemeValues.colorGray700
        }
        Text {
            anchors.top: badge.bottom
            anchors.topMargin: 40
            width: parent.width
            text: model.school_name
            font.pixelSize: 14
            color: ThemeValues.colorGray500
            elide: Text.ElideRight
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            LNFAButton {
                objectName: "btnMembers_" + model.bid
                text: "详情"
                colorStyle: ThemeValues.colorTypeQYTGreen
                onClicked: tile.membersClicked()
            }
            LNFAButton {
                objectName: "btnInvite_" + model.bid
                text: "邀请学生"
                colorStyle: ThemeValues.colorTypeInfo
                onClicked: tile.inviteClicked()
            }
            LNFAButton {
                objectName: "btnDissolve_" + model.bid
                text: "解散"
                colorStyle: ThemeValues.colorTypeDanger
                onClicked: tile.dissolveClicked()
            }
        }
    }
}
