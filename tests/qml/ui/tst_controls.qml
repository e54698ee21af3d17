import QtQuick 2.15
import QtTest 1.15
import Themes 1.0

// Every control of the theme builds, renders and reacts.
Item {
    id: root
    width: 900; height: 520

    Rectangle { anchors.fill: parent; color: "white" }

    Column {
        id: gallery
        x: 10; y: 10
        spacing: 10
        Row {
            spacing: 10
            LNFAButton { id: faBtn; text: "保存"; faIcon: ThemeFAFonts.fas_save; faIconType: "fas" }
            LNFAButton { text: "删除"; colorStyle: ThemeValues.colorTypeDanger; faIcon: ThemeFAFonts.far_trash_alt; faIconType: "far" }
            LNFAButton { text: "浅色"; colorStyle: ThemeValues.colorTypeLight }
            LNFAButton { text: "反色"; colorStyle: ThemeValues.colorTypeQYTGreen; colorRev: true }
            LNFAButton { text: "禁用"; enabled: false }
            LNFAButton { id: wideBtn; width: 200; height: 46; text: "提交"; font.pixelSize: 19 }
            LNFAButton { id: wideIconBtn; width: 160; height: 42; text: "下一页"
                faIcon: ThemeFAFonts.fas_chevron_right; faIconType: "fas" }
            LNLinkButton { id: link; text: "忘记密码？"; textColor: ThemeValues.colorDanger }
        }
        Row {
            spacing: 10
            LNImageButton {
                id: imgBtn
                width: 150; height: 44
                imageNormal: "qrc:/Resources/Themes/Images/Buttons/upgrade_yes_n.png"
                imageHover: "qrc:/Resources/Themes/Images/Buttons/upgrade_yes_p.png"
            }
            LNImageButton {
                width: 150; height: 44
                imageNormal: "qrc:/Resources/Themes/Images/Buttons/upgrade_no_n.png"
                text: "文字"; textGlowBorder: true; textColor: ThemeValues.colorQYTGreen
            }
            LNIconCheckbox {
                id: iconChk
                text: "图标"
                imgNormal: "qrc:/Resources/Themes/Images/Icons/icon_account.png"
                imgChecked: "qrc:/Resources/Themes/Images/Icons/icon_password.png"
            }
            LNCheckbox { id: chk; text: "记住密码"; checked: true }
            LNRadioButton { text: "单选"; checked: true; colorType: ThemeValues.colorTypeSuccess }
        }
        Row {
            spacing: 10
            LNTextBox { id: textBox; placeholderText: "请输入数字"
                validations: [{ type: "regex", r: /^\d+$/, e: "只能输入数字" }] }
            LNComboBox { id: combo; model: ["播放器1", "播放器2"] }
            IconTextBox { id: iconText; placeholderText: "请输入手机号码" }
        }
        Row {
            spacing: 10
            LNDiv { width: 120; height: 80; backgroundColor: ThemeValues.colorGray200
                Text { anchors.centerIn: parent; text: "LNDiv" } }
            LNPaintBoard { id: board; width: 200; height: 120; backgroundColor: ThemeValues.colorQYTWhite
                bgImgSource: "qrc:/Resources/Themes/Images/Icons/icon_quest_001.png" }
            LNAlbumView { width: 240; height: 120
                imgList: ["qrc:/Resources/Themes/Images/Icons/icon_success_001.png"] }
            Item { width: 120; height: 80
                LNShieldPanelEx { rect.color: "#20000000" } }
        }
    }

    TestCase {
        name: "ThemeControls"
        when: windowShown

        function test_renders() {
            wait(50)
            var img = grabImage(root)
            img.save(XW_SCREENSHOT_DIR + "/theme_controls.png")
            // the primary button is filled, unlike the page
            verify(!Qt.colorEqual(img.pixel(gallery.x + 4, gallery.y + faBtn.height / 2), img.pixel(2, 2)))
        }

        function test_buttonsClick() {
            var spy = Qt.createQmlObject("import QtTest 1.15; SignalSpy {}", root)
            spy.target = faBtn; spy.signalName = "clicked"
            mouseClick(faBtn)
            faBtn.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(spy.count, 2)
            spy.target = link
            spy.clear()
            mouseClick(link)
            compare(spy.count, 1)
        }

        // A button wider than its label shows the label (and its icon) in the middle.
        function test_buttonLabelsAreCentred() {
            var buttons = [wideBtn, wideIconBtn]
            for (var i = 0; i < buttons.length; ++i) {
                var row = buttons[i].contentItem.children[0]
                var c = row.mapToItem(buttons[i], row.width / 2, row.height / 2)
                verify(Math.abs(c.x - buttons[i].width / 2) <= 1, buttons[i].text + " label at " + c.x)
                verify(Math.abs(c.y - buttons[i].height / 2) <= 1, buttons[i].text + " label at " + c.y)
            }
        }

        function test_imageButtonSwitchesImageOnHover() {
            mouseMove(root, 890, 510)
            compare(imgBtn.currentImage, imgBtn.imageNormal)
            mouseMove(imgBtn, 10, 10)
            mouseMove(imgBtn, 20, 20)
            tryCompare(imgBtn, "currentImage", imgBtn.imageHover)
        }

        function test_checkboxes() {
            verify(!iconChk.checked)
            mouseClick(iconChk)
            verify(iconChk.checked)
            mouseClick(chk)
            verify(!chk.checked)
        }

        function test_textBoxShowsErrorOnlyWhileFocusedAndWrong() {
            textBox.text = "abc"
            textBox.showError = true
            link.forceActiveFocus()
            verify(textBox.errorShown)           // border and icon
            verify(!textBox.errorPopupShown)     // no pop-up without focus
            textBox.forceActiveFocus()
            verify(textBox.activeFocus)
            tryVerify(function () { return textBox.errorPopupShown })
            textBox.text = "123"
            verify(!textBox.errorShown)
            tryVerify(function () { return !textBox.errorPopupShown })
            compare(textBox.errorText, "只能输入数字")
        }

        function test_notifyViewRemovesItself() {
            var before = root.children.length
            var n = ThemeOpts.alertNotify(root, "已复制", 50)
            verify(n)
            compare(root.children.length, before + 1)
            compare(n.msg, "已复制")
            tryVerify(function () { return root.children.length === before })
        }

        function test_paintBoardDrawsAndResets() {
            mousePress(board, 20, 20)
            mouseMove(board, 80, 60)
            mouseRelease(board, 80, 60)
            board.reset()
            verify(!board.isFullScreen)
        }
    }
}
