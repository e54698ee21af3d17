import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Home: the logo and the three module tiles.
Item {
    id: view
    objectName: "ViewMain_qml"

    property CWndMain wnd: null
    readonly property bool isCurrent: StackView.status === StackView.Active

    onIsCurrentChanged: if (isCurrent && wnd) wnd.switchBGImage(0)
    onWndChanged: if (isCurrent && wnd) wnd.switchBGImage(0)

    CRTOViewMain {
        id: crto
        wndMain: view.wnd
    }

    Image {
        id: logo
        objectName: "homeLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        width: 460; height: 144
        source: "qrc:/Resources/Themes/Images/Main/logo.png"
        sourceSize: Qt.size(460, 144)
        fillMode: Image.PreserveAspectFit
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 50
        spacing: 60
        ImageTile {
            objectName: "tileYingbi"
            width: 300; height: 380
            text: "硬笔"
            source: "qrc:/Resources/Themes/Images/Main/tile_yingbi.png"
            onClicked: view.wnd.goView(CWndMain.VT_NONE, CWndMain.VT_Yingbishizi)
        }
        ImageTile {
            objectName: "tileHanzijiazu"
            width: 300; height: 380
            text: "汉字家族"
            source: "qrc:/Resources/Themes/Images/Main/tile_hanzijiazu.png"
            onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewHanzijiazu_loader.qml"), { "wnd": view.wnd }, "汉字家族")
        }
        ImageTile {
            objectName: "tileLunyu"
            width: 300; height: 380
            text: "演说论语"
            source: "qrc:/Resources/Themes/Images/Main/tile_lunyu.png"
            onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewGuoxuejingdian.qml"), { "wnd": view.wnd }, "演说论语")
        }
    }
}
