.pragma library
// Input checks of the login window; each returns the error text, or "" when the input is fine.

var mobilePattern = /^[1]{1}[35789]{1}\d{9}$/
var passwordPattern = /^[\da-zA-Z\*&@_]{6,20}$/
var smsCodePattern = /^\d{4,8}$/

var msgLoginEmpty = "请输入登录名和登录密码！"
var msgLoginMobile = "请输入正确的手机号码进行登录！"
var msgPassword = "请输入 6-20 个字符的登录密码！\n支持的字符有：0-9, a-z, A-Z, *, &, @, _"
var msgFormEmpty = "必须填写登录名、登录密码和短信验证码！"
var msgMobile = "请输入正确的手机号码！"
var msgSmsCode = "请输入 4-8 个数字验证码！"

function checkLogin(name, password) {
    if (!name || !password)
        return msgLoginEmpty
    if (!mobilePattern.test(name))
        return msgLoginMobile
    if (!passwordPattern.test(password))
        return msgPassword
    return ""
}

function checkMobile(mobile) {
    return mobilePattern.test(mobile || "") ? "" : msgMobile
}

// Registration and password reset share one form.
function checkAccountForm(mobile, password, smsCode) {
    if (!mobile || !password || !smsCode)
        return msgFormEmpty
    if (!mobilePattern.test(mobile))
        return msgMobile
    if (!passwordPattern.test(password))
        return msgPassword
    if (!smsCodePattern.test(smsCode))
        return msgSmsCode
    return ""
}

var msgPasswordChangeEmpty = "请填写当前密码、新密码和确认密码！"
var msgPasswordMismatch = "两次输入的新密码不一致！"
var msgPasswordSame = "新密码不能与当前密码相同！"

// The password change of the main window: the same rules as sign-in.
function checkPasswordChange(current, npwd, confirm) {
    if (!current || !npwd || !confirm)
        return msgPasswordChangeEmpty
    if (!passwordPattern.test(npwd))
        return msgPassword
    if (npwd !== confirm)
        return msgPasswordMismatch
    if (npwd === current)
        return msgPasswordSame
    return ""
}
