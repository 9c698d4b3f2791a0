import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0

// The runner gives every test the program's modules and context properties.
TestCase {
    name: "Modules"

    function test_modulesAndContext() {
        verify(ThemeMan !== null)
        verify(Info.getAppInfoAppname().length > 0)
        compare(AppCore.MSG_BUTTONS_OK, 1024)
        verify(appcore !== null)
        verify(dbman !== null)
    }
}
