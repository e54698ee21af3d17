import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Assign homework to a class, and the classes whose homework can be opened.
ViewFrame {
    id: page
    objectName: "ViewZuoyeMgr_Main"
    title: "作业布置"
    backgroundSource: ""

    property CRTOViewZuoyeMgr crtoView: null
    property StackView rootSV: null
    property QtObject viewParam: null

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        property bool loading: false
        property bool sending: false
        property var classes: []

        // Offline the screen stays covered and empty; it loads once the server answers.
        property bool waitingForNetwork: false
        function loadComplete() {
            waitingForNetwork = LNOffline.offline
            if (waitingForNetwork)
                return
            loading = true
            page.crtoView.loadClasses()
        }
        // The error text of the form, or "".
        function check(classIndex, remark) {
            if (classIndex < 0 || classIndex >= classes.length)
                return "请选择班级！"
            if (remark.trim().length < 5)
                return "请至少输入 5 个字的作业要求！"
            return ""
        }
        function submit() {
            if (sending)
                return
            var err = check(cmbClass.currentIndex, txtRemark.text)
            if (err.length > 0) {
                LNGlobal.messageBox(page.wnd, err, LNGlobal.AlertWarn)
                return
            }
            sending = true
            page.crtoView.buzhiZY(Number(classes[cmbClass.currentIndex].bid), txtRemark.text.trim())
        }
        function openHomework(cls) {
            page.rootSV.push("ViewZuoyeMgrList.qml",
                             { "wnd": page.wnd, "crtoView": page.crtoView, "rootSV": page.rootSV,
                               "viewParam": page.viewParam, "bid": Number(cls.bid),
                               "banjiName": cls.banji_name },
                             StackView.Immediate)
        }
    }

    onFirstActivated: rto.loadComplete()
    Connections {
        target: LNOffline
        enabled: rto.waitingForNetwork
        function onOfflineChanged() { rto.loadComplete() }
    }

    // assigning
    Rectangle {
        id: assignPanel
        anchors.left: parent.left
        anchors.leftMargin: 45
        anchors.top: parent.top
        anchors.topMargin: 90
        width: 640
        height: 610
        radius: 12
        color: "white"

        Column {
            anchors.fill: parent
            anchors.margins: 28
            spacing: 16

            Text {
                text: "布置作业"
                font.pixelSize: 24
                font.bold: true
                color: ThemeValues.colorQYTGreenDark
            }
            Text {
                text: "选择班级"
                font.pixelSize: 17
                color: ThemeValues.colorGray700
            }
            LNComboBox {
                id: cmbClass
                objectName: "cmbClass"
                width: parent.width
                height: 42
                model: rto.classes
                textRole: "banji_name"
                currentIndex: -1
                displayText: currentIndex < 0 ? "请选择班级" : currentText
                colorType: ThemeValues.colorTypeQYTGreen
            }
            Text {
                text: "要求"
                font.pixelSize: 17
                color: ThemeValues.colorGray700
            }
            Rectangle {
                width: parent.width
                height: 300
                radius: 4
                border.color: txtRemark.activeFocus ? ThemeValues.colorQYTGreen : ThemeValues.colorGray400
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 2
                    TextArea {
                        id: txtRemark
                        objectName: "txtRemark"
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 17
                        placeholderText: "请输入作业要求（至少 5 个字），例如：临写本课生字，每字三遍。"
                        selectByMouse: true
                        Keys.onPressed: {
                            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                    && (event.modifiers & Qt.ControlModifier)) {
                                rto.submit()
                                event.accepted = true
                            }
                        }
                    }
                }
            }
            LNFAButton {
                objectName: "btnSubmit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 46
                text: "提交"
                font.pixelSize: 19
                colorStyle: ThemeValues.colorTypeQYTGreen
                enabled: !rto.sending && !rto.loading
                onClicked: rto.submit()
            }
        }
    }

    // the classes: open their homework
    Rectangle {
        anchors.left: assignPanel.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 45
        anchors.top: assignPanel.top
        height: assignPanel.height
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.92)

        Text {
            id: classesTitle
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 24
            text: "作业列表"
            font.pixelSize: 24
            font.bold: true
            color: ThemeValues.colorQYTGreenDark
        }
        ListView {
            id: classList
            objectName: "homeworkClassList"
            anchors.top: classesTitle.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            clip: true
            spacing: 10
            model: rto.classes
            delegate: Rectangle {
                objectName: "homeworkClass_" + modelData.bid
                width: classList.width
                height: 62
                radius: 8
                color: rowArea.containsMouse ? "#eaf7f0" : "white"
                border.color: "#d6e9df"
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.banji_name
                    font.pixelSize: 19
                    color: ThemeValues.colorGray800
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: ThemeOpts.sFM("{0} 人  查看作业 ›", modelData.member_count)
                    font.pixelSize: 15
                    color: ThemeValues.colorQYTGreenDark
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rto.openHomework(modelData)
                }
            }
        }
    }

    BusyShield { busy: rto.loading || rto.sending }

    Connections {
        target: page.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewZuoyeMgr.NTS_ClassLoaded) {
                rto.loading = false
                if (ViewResult.check(page.wnd, n, m, false) !== 0)
                    return
                rto.classes = page.crtoView.classList
                if (rto.classes.length === 0)
                    LNGlobal.messageBox(page.wnd, "请先创建班级！", LNGlobal.AlertInfo)
            } else if (t === CRTOViewZuoyeMgr.NTS_ZuoyeSubmit) {
                rto.sending = false
                if (ViewResult.check(page.wnd, n, m, false) === 0) {
                    txtRemark.text = ""
                    LNGlobal.messageBox(page.wnd, "作业创建成功。", LNGlobal.AlertSuccess)
                }
            }
        }
    }
}
