import QtQuick 2.12

// Slim placeholder tile: nothing but its title and background.
Base {
}
