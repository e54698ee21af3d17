pragma Singleton
import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// The one check of a controller's stateNotify(t, n, m) result, for every screen:
//   200   -> returns 0;
//   -1002 -> returns -1, shows nothing (a cancelled request);
//   other -> returns -2 after showing m as an error box owned by wnd and,
//            when popView is true (catalogue views), going back one view.
//   Connections { target: crto; function onStateNotify(t, n, m) {
//       if (t === CRTOViewX.NS_Loaded && ViewResult.check(wnd, n, m, true) === 0) ... } }
QtObject {
    function check(wnd, n, m, popView) {
        if (n === ThemeValues.webApi_ERROR_OK)
            return 0
        if (n === ThemeValues.webApi_ERROR_CANCEL)
            return -1
        LNGlobal.messageBox(wnd, String(m === undefined || m === null ? "" : m), LNGlobal.AlertError)
        if (popView && wnd)
            wnd.goView(CWndMain.VT_NONE, CWndMain.VT_NONE)
        return -2
    }
    function ok(n) { return n === ThemeValues.webApi_ERROR_OK }
}
