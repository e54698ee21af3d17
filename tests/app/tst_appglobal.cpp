// The global application object with the real settings file and the program's resources.
#include <QtTest>

#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>

#include "LNTools/LNTool.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "views/QmlTypes.h"

// Exercises the single AppGlobal instance against the real settings database beside the executable
// and the program's resources. initTestCase deletes the userdata folder and the database file,
// reopens the database and runs init(), and every later slot works on that state. The slots share
// the database and the singleton's UserInfo, so values that one slot writes stay visible to the
// slots after it. They check fixed constants and folders, the stored adapter address, the
// icon-font lookup, how login details are saved and read back after a reopen, the stored
// transition state and cache folder, host item signals, and that QML's LNGlobal is this same
// object.
class TestAppGlobal : public QObject
{
    Q_OBJECT

    static bool reopen()
    {
        // Closing and then opening makes every read that follows go through a newly opened
        // database. The error text is dropped and only the success flag is returned.
        MainDBContext::closeDatabase();
        QString error;
        return MainDBContext::openDatabase(&error);
    }
    static AppGlobal* g() { return AppGlobal::instance(); }

private slots:
    void initTestCase()
    {
        // With the folder and the file gone, init() runs as on a first start and must create the
        // userdata folder that constantsAndFolders checks.
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/userdata")).removeRecursively();
        QFile::remove(MainDBContext::databasePath());
        QVERIFY(reopen());
        // init() returns 0 on success, and every other slot assumes it has run.
        QCOMPARE(g()->init(), 0);
    }

    void constantsAndFolders()
    {
        QCOMPARE(g()->appName(), QStringLiteral("青砚堂校外版"));
        QCOMPARE(g()->appVersion(), QStringLiteral("2.0.7"));
        // For version "2.0.7" the number is 207.0: the three parts written one after another
        // without dots.
        QCOMPARE(g()->appVersionNumber(), 207.0);
        QCOMPARE(g()->apiLevel(), 3);
        QCOMPARE(g()->playerType(), 1);
        QCOMPARE(g()->nGodMode(), 0);
        QCOMPARE(g()->userDataPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/userdata"));
        // isDir shows that the folder exists on disk, not only that the path string is right.
        QVERIFY(QFileInfo(g()->userDataPath()).isDir());
        QCOMPARE(g()->userInfo()->userNickname(), QStringLiteral("青砚堂"));
        // This is the same default path that the database gives its VideoLocalCachePath row on
        // creation, the videocache folder beside the executable.
        QCOMPARE(g()->videoCachePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/videocache"));
    }

    void adapterAddressIsKeptAndStored()
    {
        const QString address = LNTool::getAdapterAddress();
        // A second call gives the same address, so the address is fetched once and then kept.
        QCOMPARE(address, LNTool::currentAdapterAddress());
        // Skipping here avoids comparing the stored value against an empty address.
        if (address.isEmpty())
            QSKIP("no network adapter with a hardware address here");
        // The settings key MacAddress already holds the address that was kept.
        QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("MacAddress")).toString(), address);
    }

    // Each row pairs a type string with the font slot whose family getFAFontName must return. Only
    // the exact lower-case strings "fas" and "fab" pick their own slots, and anything else,
    // including "FAS", "Fab" and the empty string, falls back to the regular slot.
    void iconFontFamilies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("slot");
        QTest::newRow("fas") << "fas" << int(AppGlobal::FontFASolid);
        QTest::newRow("fab") << "fab" << int(AppGlobal::FontFABrands);
        QTest::newRow("far") << "far" << int(AppGlobal::FontFARegular);
        QTest::newRow("FAS is not fas") << "FAS" << int(AppGlobal::FontFARegular);
        QTest::newRow("Fab is not fab") << "Fab" << int(AppGlobal::FontFARegular);
        QTest::newRow("empty") << "" << int(AppGlobal::FontFARegular);
    }
    void iconFontFamilies()
    {
        QFETCH(QString, type);
        QFETCH(int, slot);
        const int id = g()->fontId(AppGlobal::FontSlot(slot));
        // A negative id means no font was loaded for the slot, and the family lookup below would
        // then give an empty string.
        QVERIFY(id >= 0);
        // value(0) takes the first family registered for that font id.
        QCOMPARE(g()->getFAFontName(type), QFontDatabase::applicationFontFamilies(id).value(0));
    }

    void iconFontNamesAreTheRealFamilies()
    {
        QCOMPARE(g()->getFAFontName(QStringLiteral("fas")), QStringLiteral("Font Awesome 5 Free"));
        QCOMPARE(g()->getFAFontName(QStringLiteral("fab")), QStringLiteral("Font Awesome 5 Brands"));
        // "FAS" maps to the regular slot and still yields "Font Awesome 5 Free", so the regular
        // font and the solid font share one family name.
        QCOMPARE(g()->getFAFontName(QStringLiteral("FAS")), QStringLiteral("Font Awesome 5 Free"));
        // The two text faces are not part of the bundle.
        QCOMPARE(g()->fontId(AppGlobal::FontPingFang), -1);
        // An id of -1 marks a slot that has no loaded font.
        QCOMPARE(g()->fontId(AppGlobal::FontKidHand), -1);
    }

    void saveWithoutRememberStoresEmptyPassword()
    {
        UserInfo* user = g()->userInfo();
        user->setLoginName(QStringLiteral("13800000000"));
        user->setLoginPWD(QStringLiteral("secret"));
        user->setUserType(QStringLiteral("2"));
        // With remember set to false, the password is stored as an empty string and UserREMPWD as
        // the text "false". The login name is not stored as typed (see the LoginName check below),
        // yet fillUserInfo gives back the typed number.
        QCOMPARE(g()->saveUserInfo(false), 0);
        auto* db = MainDBContext::instance();
        QCOMPARE(db->getValue(QStringLiteral("LoginPWD")).toString(), QString(""));
        QCOMPARE(db->getValue(QStringLiteral("LoginName")).toString(), QStringLiteral("MTM4MDAwMDAwMDA="));
        QCOMPARE(db->getValue(QStringLiteral("UserREMPWD")).toString(), QStringLiteral("false"));
        QVERIFY(reopen());
        // A separate UserInfo, not the singleton's, shows that the values come from the database
        // and not from the object that was saved.
        UserInfo fresh;
        g()->fillUserInfo(&fresh);
        QCOMPARE(fresh.loginName(), QStringLiteral("13800000000"));
        QCOMPARE(fresh.loginPWD(), QString());
        QCOMPARE(fresh.rememberPWD(), false);
    }

    void rememberedLoginRoundTrips()
    {
        UserInfo* user = g()->userInfo();
        user->setLoginName(QStringLiteral("13912345678"));
        // An apostrophe, a space, Chinese characters and "==" check that the value survives
        // whatever quoting and encoding the save applies.
        user->setLoginPWD(QStringLiteral("pa'ss 密码=="));
        user->setUserType(QStringLiteral("1"));
        QCOMPARE(g()->saveUserInfo(true), 0);
        QVERIFY(reopen());
        UserInfo fresh;
        g()->fillUserInfo(&fresh);
        QCOMPARE(fresh.loginName(), QStringLiteral("13912345678"));
        QCOMPARE(fresh.loginPWD(), QStringLiteral("pa'ss 密码=="));
        QCOMPARE(fresh.userType(), QStringLiteral("1"));
        QCOMPARE(fresh.rememberPWD(), true);
        // After user type "1" is read back, fillUserInfo also sets the teacher head image as the
        // avatar.
        QCOMPARE(
            fresh.userAvatar(), QStringLiteral("qrc:/Resources/Themes/Images/Icons/BanjiMgr/icon_teacher_HeadImg.png"));
    }

    void transitionStatePersistsAndNotifiesOnChange()
    {
        QSignalSpy spy(g(), &AppGlobal::mainViewTransitionStateChanged);
        // Adding one to the current value guarantees a real change, whatever value earlier runs
        // left stored.
        const int next = g()->mainViewTransitionState() + 1;
        g()->setMainViewTransitionState(next);
        // Setting the value a second time is no change, so the spy must still count one signal.
        g()->setMainViewTransitionState(next);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("MainViewTransitionState")).toInt(), next);
    }

    void videoCachePathPersistsAndBuildsCacheFolder()
    {
        QSignalSpy spy(g(), &AppGlobal::videoCachePathChanged);
        // The second call, with the same value, must not emit.
        g()->setVideoCachePath(QStringLiteral("/tmp/o'neil/"));
        g()->setVideoCachePath(QStringLiteral("/tmp/o'neil/"));
        QCOMPARE(spy.count(), 1);
        // The chosen folder is kept as given, trailing slash included, and getVideoCachePath
        // appends "qyt_xw_vcache" straight after it: "/tmp/o'neil/" becomes
        // "/tmp/o'neil/qyt_xw_vcache".
        QCOMPARE(g()->getVideoCachePath(), QStringLiteral("/tmp/o'neil/qyt_xw_vcache"));
        QVERIFY(reopen());
        QCOMPARE(MainDBContext::instance()->getValue(QStringLiteral("VideoLocalCachePath")).toString(),
            QStringLiteral("/tmp/o'neil/"));
    }

    void hostItemNotifiesOnlyOnChange()
    {
        NetworkHostItem host(QStringLiteral("电信"), QStringLiteral("v.example:8080"), false);
        QSignalSpy spy(&host, &NetworkHostItem::hostChanged);
        // Both setters receive the values the item already has, so no signal is expected.
        host.setChecked(false);
        host.setName(QStringLiteral("电信"));
        QCOMPARE(spy.count(), 0);
        // Each real change emits hostChanged once, so two changes give a count of 2.
        host.setChecked(true);
        host.setName(QStringLiteral("联通"));
        QCOMPARE(spy.count(), 2);
    }

    void qmlSeesTheOneInstance()
    {
        // The types must be registered before the component is compiled, so that the
        // cn.qingyan.cbe import resolves and LNGlobal is known.
        registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport cn.qingyan.cbe 1.0\nQtObject {\n"
                          "  property var global: LNGlobal\n"
                          "  property string name: LNGlobal.appName\n"
                          "  property int cancel: LNGlobal.DLG_CANCEL\n"
                          "  property int quest: LNGlobal.AlertQuest\n"
                          "  property string nick: LNGlobal.userInfo.userNickname\n"
                          "  property string solid: LNGlobal.getFAFontName('fas')\n}",
            QUrl());
        // QScopedPointer deletes the created object at the end of the slot. A null result means
        // compilation failed, and errorString explains why.
        QScopedPointer<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        // QML receives the very object that AppGlobal::instance() returns.
        QCOMPARE(obj->property("global").value<QObject*>(), static_cast<QObject*>(g()));
        QCOMPARE(obj->property("name").toString(), QStringLiteral("青砚堂校外版"));
        // The enum values DLG_CANCEL and AlertQuest reach QML as the integers 3 and 4.
        QCOMPARE(obj->property("cancel").toInt(), 3);
        QCOMPARE(obj->property("quest").toInt(), 4);
        QCOMPARE(obj->property("nick").toString(), QStringLiteral("青砚堂"));
        QCOMPARE(obj->property("solid").toString(), QStringLiteral("Font Awesome 5 Free"));
    }
};

QTEST_MAIN(TestAppGlobal)
#include "tst_appglobal.moc"
