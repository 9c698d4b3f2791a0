import QtQuick 2.12

// Small placeholder tile: nothing but its title and background.
Base {
}
