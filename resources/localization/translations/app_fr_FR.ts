<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppCore</name>
    <message>
        <location filename="../../../src/appcore/AppCoreFiles.cpp" line="+109"/>
        <location line="+28"/>
        <source>Send Logs failed!</source>
        <comment>Preferences::App::Log::Popup::Title - Sending logs per mail failed</comment>
        <translation>Échec de l&apos;envoi des journaux !</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Send logs failed, due to missing destination information</source>
        <comment>Preferences::App::Log::Popup::Text - Sending logs per mail failed description</comment>
        <translation>Échec de l&apos;envoi des journaux : informations de destination manquantes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Logs sent successfully!</source>
        <comment>Preferences::App::Log::Popup::Title - Sending logs per mail succeed</comment>
        <translation>Journaux envoyés avec succès !</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Share logs failed!</source>
        <comment>Preferences::App::Log::Popup::Title - Share diagnostics files failed</comment>
        <translation>Échec du partage des journaux !</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not possible to create temporary folder for collecting data</source>
        <comment>Preferences::App::Log::Popup::Text - Share diagnostics file failed due not possible to create temporaray folder for collecting data</comment>
        <translation>Impossible de créer le dossier temporaire pour la collecte des données</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Create ZIP-file failed, error code: %1</source>
        <comment>Preferences::App::Log::Popup::Text - Share diagnostics file failed with error</comment>
        <translation>Échec de la création du fichier ZIP, code d&apos;erreur : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Share file</source>
        <comment>Preferences::Dialog::Title - Share file window title</comment>
        <translation>Partager le fichier</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreLink.cpp" line="+136"/>
        <source>Connection timeout, please retry</source>
        <comment>Visualization::Popup::Title - Connection to device timeout</comment>
        <translation>Délai de connexion dépassé, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Connection impossible!</source>
        <comment>Visualization::Popup::Title - Connection not possible due to device not paired and not in offline mode</comment>
        <translation>Connexion impossible !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not possible to connect to a device which is not paired and not in offline mode</source>
        <comment>Visualization::Popup::Text - Connection not possible: device not paired and not in offline mode description</comment>
        <translation>Impossible de se connecter à un appareil qui n&apos;est ni appairé ni en mode hors ligne</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Incomplete device information!</source>
        <comment>Visualization::Popup::Title - Incomplete device information (no hostname, no ip in local mode</comment>
        <translation>Informations sur l&apos;appareil incomplètes !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot connect in direct mode without hostname and without IP address; please redo pairing and retry</source>
        <comment>Visualization::Popup::Text - Incomplete device information (no hostname, no ip in local mode description</comment>
        <translation>Connexion impossible en mode direct sans nom d&apos;hôte ni adresse IP ; veuillez refaire l&apos;appairage et réessayer</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Not possible to resolve host %1</source>
        <comment>Visualization::Popup::Title - Not possible to resolve ip address for hostname of device</comment>
        <translation>Impossible de résoudre l&apos;hôte %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please check network connection or redo the pairing process.</source>
        <comment>Visualization::Popup::Text - Not possible to resolve ip address for hostnae of device description</comment>
        <translation>Veuillez vérifier la connexion réseau ou refaire l&apos;appairage.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please select a valid device</source>
        <comment>Visualization::Popup::Title - No valid device selected</comment>
        <translation>Veuillez sélectionner un appareil valide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Knx mode not compatible with the server</source>
        <comment>Visualization::Dialog::Title - Knx mode not compatible with the server</comment>
        <translation>Mode KNX non compatible avec le serveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get all configuration from server (delete local changes)?</source>
        <comment>Visualization::Dialog::Text - Offline programming free mode changes available description</comment>
        <translation>Récupérer toute la configuration depuis le serveur (supprimer les modifications locales) ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offline programming changes available</source>
        <comment>Visualization::Dialog::Title - Offline programming changes available</comment>
        <translation>Modifications de programmation hors ligne disponibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Get all configuration from server (delete local changes)?</source>
        <comment>Visualization::Dialog::Text - Offline programming ets mode changes available description</comment>
        <translation>Récupérer toute la configuration depuis le serveur (supprimer les modifications locales) ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Download offline changes now?

NO: Get all configuration from %1 (override local configuration)
YES: Send your configuration to %1 (override %1 configuration)
CANCEL: Abort and return to device selection
</source>
        <comment>Visualization::Dialog::Text - Offline programming free mode changes available description</comment>
        <translation>Transférer les modifications hors ligne maintenant ?

NON : récupérer toute la configuration depuis %1 (écrase la configuration locale)
OUI : envoyer votre configuration à %1 (écrase la configuration de %1)
ANNULER : abandonner et revenir à la sélection de l&apos;appareil
</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreDialogs.cpp" line="+102"/>
        <source>Request timed out!</source>
        <comment>Visualization::Popup::Title - Driver knx scan timeout error</comment>
        <translation>Délai de la requête dépassé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scan request timed out, please retry.</source>
        <comment>Visualization::Popup::Text - Driver knx scan timeout error description</comment>
        <translation>Le délai de la requête de scan est dépassé, veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Request timed out!</source>
        <comment>Visualization::Popup::Title - Set driver knx address timeout error</comment>
        <translation>Délai de la requête dépassé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setting interface address failed, please retry.</source>
        <comment>Visualization::Popup::Text - Set driver knx address timeout error description</comment>
        <translation>Échec de la définition de l&apos;adresse de l&apos;interface, veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Update required!</source>
        <comment>Visualization::Popup::Title - Incompatible version detected, product (server) update required</comment>
        <translation>Mise à jour requise !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of %1 is not compatible, please update!</source>
        <comment>Visualization::Popup::Text - Incompatible version detected, product (server) update required description</comment>
        <translation>Cette version de %1 n&apos;est pas compatible, veuillez la mettre à jour !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update required!</source>
        <comment>Visualization::Popup::Title - Incompatible version detected, App (client) update required</comment>
        <translation>Mise à jour requise !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This version of %1 App is not compatible with %2, please update!</source>
        <comment>Visualization::Popup::Text - Incompatible version detected, App (client) update required description</comment>
        <translation>Cette version de l&apos;application %1 n&apos;est pas compatible avec %2, veuillez la mettre à jour !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Intenral error!</source>
        <comment>Visualization::Popup::Title - Version check internal error</comment>
        <translation>Erreur interne !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact the %1 support</source>
        <comment>Visualization::Popup::Text - Version check internal error description</comment>
        <translation>Veuillez contacter le support %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database incompatible!</source>
        <comment>Visualization::Popup::Title - Database version newer than application database version</comment>
        <translation>Base de données incompatible !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Database version higher than supported by the application; reset database or update application. Reset database now?</source>
        <comment>Visualization::Popup::Text - Database version newer than application database version BAOS mode description</comment>
        <translation>Version de la base de données supérieure à celle prise en charge par l&apos;application ; réinitialisez la base de données ou mettez à jour l&apos;application. Réinitialiser la base de données maintenant ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Database version higher than supported by the application; reset database of selected device or update application. Reset database now?</source>
        <comment>Visualization::Popup::Text - Database version newer than application database version description</comment>
        <translation>Version de la base de données supérieure à celle prise en charge par l&apos;application ; réinitialisez la base de données de l&apos;appareil sélectionné ou mettez à jour l&apos;application. Réinitialiser la base de données maintenant ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown error: %1 (%2)</source>
        <comment>Visualization::Popup::Text - Unknown data/connection error</comment>
        <translation>Erreur inconnue : %1 (%2)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unknown system error</source>
        <comment>Visualization::Popup::Text - Unknown system error, showing plain json</comment>
        <translation>Erreur système inconnue</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreViews.cpp" line="+43"/>
        <source>Invalid configuration!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element thermostat logic with invalid thermostat logic id</comment>
        <translation>Configuration non valide !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid thermostat id; please correct and retry</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element thermostat logic with invalid thermostat logic id</comment>
        <translation>Identifiant de thermostat non valide ; veuillez corriger et réessayer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid configuration!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Sequence with empty sequence id</comment>
        <translation>Configuration non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid sequence id; please correct and retry</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Sequence with invalid sequence id</comment>
        <translation>Identifiant de séquence non valide ; veuillez corriger et réessayer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid configuration!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element with empty function map</comment>
        <translation>Configuration non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No function linked to a datapoint; please correct and retry</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element with empty function map</comment>
        <translation>Aucune fonction liée à un point de données ; veuillez corriger et réessayer</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreEditing.cpp" line="+207"/>
        <source>Max. amount (%1) of allowed elements reached!</source>
        <comment>Visualization::Popup::Title - Cannot copy room due to max. number of allowed elements reached</comment>
        <translation>Nombre max. (%1) d&apos;éléments autorisés atteint !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only first %1 elements copied</source>
        <comment>Visualization::Popup::Text - Cannot copy room due to max. number of allowed elements reached description</comment>
        <translation>Seuls les %1 premiers éléments ont été copiés</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCorePageBuild.cpp" line="+147"/>
        <source>Plugins</source>
        <comment>Visualization::Label - Plugins page title</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Home</source>
        <comment>Visualization::Label - Home page title</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Max. amount of allowed elements reached!</source>
        <comment>Visualization::Popup::Title - Max. allowed number of elements reached</comment>
        <translation>Nombre max. d&apos;éléments autorisés atteint !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only first %1 elements will be considered</source>
        <comment>Visualization::Popup::Text - Max. allowed number of elements reached description</comment>
        <translation>Seuls les %1 premiers éléments seront pris en compte</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreEditing.cpp" line="+142"/>
        <source>Max. amount of %1 favorites already reached!</source>
        <comment>Visualization::Popup::Title - Max. number of allowed elements in favorites page reached</comment>
        <translation>Nombre maximal de %1 favoris déjà atteint !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New favorites can&apos;t be added until existing favorites are removed from favorites page</source>
        <comment>Visualization::Popup::Text - Max. number of allowed elements in favorites page reached description</comment>
        <translation>Impossible d&apos;ajouter de nouveaux favoris tant que des favoris existants n&apos;ont pas été retirés de la page des favoris</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/EtsImportSteps.cpp" line="+149"/>
        <source>File not found!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - File not found</comment>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - File not found</comment>
        <translation>Veuillez sélectionner un fichier OPC-Export valide exporté depuis ETS (*.esf)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File not readable!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - File not readable</comment>
        <translation>Fichier illisible !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected file cannot be read, please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - File not readable</comment>
        <translation>Le fichier sélectionné ne peut pas être lu, veuillez sélectionner un fichier OPC-Export valide exporté depuis ETS (*.esf)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Invalid driver!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - Aborting due to invalid driver</comment>
        <translation>Pilote non valide !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Can&apos;t process ETS import due invalid driver selected. Please correct and retry.</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - ETS Import. Aborting due invalid driver description</comment>
        <translation>Impossible d&apos;effectuer l&apos;import ETS : pilote sélectionné non valide. Veuillez corriger et réessayer.</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreEditing.cpp" line="-306"/>
        <source>copy</source>
        <comment>Preferences::Label - Prefix for name for copied elements, rooms etc.</comment>
        <translation>copie</translation>
    </message>
    <message>
        <location filename="../../../src/appcore/AppCoreFiles.cpp" line="+66"/>
        <source>Internal memory</source>
        <comment>Preferences::Resources::Label - KNX Ondrix drives internal memory</comment>
        <translation>Mémoire interne</translation>
    </message>
</context>
<context>
    <name>Base</name>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Base.qml" line="+18"/>
        <source>Presence simulation</source>
        <comment>Visualization::ElementPresenceSimulation::Label - Element name</comment>
        <translation>Simulation de présence</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/schedulers/Base.qml" line="+16"/>
        <source>Schedules panorama</source>
        <comment>Visualization::ElementSchedulesPanorama::Label - Element name label</comment>
        <translation>Panorama des programmations</translation>
    </message>
</context>
<context>
    <name>COLPresets</name>
    <message>
        <location filename="../../../qml/controls/color/COLPresets.qml" line="+33"/>
        <source>Preset already existing</source>
        <translation>Préréglage déjà existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing datapoints</source>
        <translation>Points de données manquants</translation>
    </message>
</context>
<context>
    <name>CSearchbox</name>
    <message>
        <location filename="../../../qml/controls/CSearchbox.qml" line="+42"/>
        <source>Search...</source>
        <comment>Preferences::List::Searchbox::Placeholder - Search text</comment>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>CTableCell</name>
    <message>
        <location filename="../../../qml/controls/CTableCell.qml" line="+44"/>
        <source>EDIT</source>
        <comment>Preferences::TableCell::Button - Edit the entry</comment>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <comment>Preferences::TableCell::Button - Delete the entry</comment>
        <translation>SUPPRIMER</translation>
    </message>
</context>
<context>
    <name>ConnectivityModel</name>
    <message>
        <location filename="../../../src/db/datamodels/ConnectivityModel.cpp" line="+55"/>
        <source>OFFLINE</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;offline&apos;</comment>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFFLINE PROGRAMMING</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;offline programming&apos;</comment>
        <translation>PROGRAMMATION HORS LIGNE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ERROR</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;error&apos;</comment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TRYING TO CONNECT</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection statu sname &apos;trying to connect&apos;</comment>
        <translation>CONNEXION EN COURS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WAIT FOR CORE SERVICES</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;wait for core services&apos;</comment>
        <translation>ATTENTE DES SERVICES PRINCIPAUX</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONNECTED LOCALLY</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;local connected&apos;</comment>
        <translation>CONNECTÉ EN LOCAL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DEMO MODE</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;demo&apos;</comment>
        <translation>MODE DÉMO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CONNECTED OVER CLOUD</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;cloud connected&apos;</comment>
        <translation>CONNECTÉ VIA LE CLOUD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CONNECTED TO THE CLOUD</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;product connected to cloud&apos;</comment>
        <translation>CONNECTÉ AU CLOUD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NOT CONNECTED TO THE CLOUD</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;product not connected to cloud&apos;</comment>
        <translation>NON CONNECTÉ AU CLOUD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UNKNOWN</source>
        <comment>Visualization::ConnectionStatus::Popup::Label - Connection status name &apos;unknown&apos;</comment>
        <translation>INCONNU</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not possible to establish a connection to the device</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;offline&apos;</comment>
        <translation>Impossible d&apos;établir une connexion avec l&apos;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not connecting to the device, changes are stored in local database and can be synchronized to the device later</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;offline programming&apos;</comment>
        <translation>Pas de connexion à l&apos;appareil, les modifications sont enregistrées dans la base de données locale et pourront être synchronisées avec l&apos;appareil ultérieurement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error on trying to connect to device</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;error&apos;</comment>
        <translation>Erreur lors de la connexion à l&apos;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trying to connect to device</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;trying to connect&apos;</comment>
        <translation>Connexion à l&apos;appareil en cours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to device, waiting for core services</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;wait for core services&apos;</comment>
        <translation>Connecté à l&apos;appareil, attente des services principaux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to device through local network</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;local connected&apos;</comment>
        <translation>Connecté à l&apos;appareil via le réseau local</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Demo project is shown, App can be used as usual, but changes won&apos;t be saved permanently</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;demo&apos;</comment>
        <translation>Le projet de démo est affiché, l&apos;application peut être utilisée normalement, mais les modifications ne seront pas enregistrées durablement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to device through cloud</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;cloud connected&apos;</comment>
        <translation>Connecté à l&apos;appareil via le cloud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 connected to the cloud</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;product connected to cloud&apos;</comment>
        <translation>%1 connecté au cloud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not connected to the cloud</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;product not connected to cloud&apos;</comment>
        <translation>%1 non connecté au cloud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown status</source>
        <comment>Visualization::ConnectionStatus::Popup::Text - Connection status description &apos;unknown&apos;</comment>
        <translation>État inconnu</translation>
    </message>
</context>
<context>
    <name>ConvTerminal</name>
    <message>
        <location filename="../../../src/import/ConvTerminal.cpp" line="+295"/>
        <source>Failed to open file &quot;%1&quot;</source>
        <comment>Preferences::ExportImport::Terminal::Popup::Text - Terminal project file cannot be opened</comment>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File not found &quot;%1&quot;</source>
        <comment>Preferences::ExportImport::Terminal::Popup::Text - Terminal project file not found</comment>
        <translation>Fichier introuvable &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Terminal import not supported</source>
        <comment>Preferences::ExportImport::Terminal::Popup::Text - Terminal import not supported</comment>
        <translation>Import Terminal non pris en charge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Terminal import failed! Converted data is empty</source>
        <comment>Preferences::ExportImport::Terminal::Popup::Text - Terminal import gave an empty database</comment>
        <translation>Échec de l&apos;import Terminal ! Les données converties sont vides</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <comment>Preferences::ExportImport::Terminal::Popup::Text - Terminal import unknown error</comment>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Project selection</source>
        <comment>Preferences::ExportImport::Terminal::Label - Project selection dialog title</comment>
        <translation>Sélection du projet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floor selection</source>
        <comment>Preferences::ExportImport::Terminal::Label - Floor selection dialog title</comment>
        <translation>Sélection de l&apos;étage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processing data</source>
        <comment>Preferences::ExportImport::Terminal::Label - Conversion running</comment>
        <translation>Traitement des données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminal import done, please configure the created KNX driver.</source>
        <comment>Preferences::ExportImport::Terminal::Label - Conversion done, driver hint</comment>
        <translation>Import Terminal terminé, veuillez configurer le pilote KNX créé.</translation>
    </message>
</context>
<context>
    <name>DLGDisclaimer</name>
    <message>
        <location filename="../../../qml/controls/dialog/DLGDisclaimer.qml" line="+15"/>
        <source>Show this message again</source>
        <comment>Dialog::Disclaimer::Switch - Show the message again</comment>
        <translation>Afficher à nouveau ce message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Dialog::Disclaimer::Button - Confirm</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DLGFile</name>
    <message>
        <location filename="../../../qml/controls/dialog/DLGFile.qml" line="+40"/>
        <source>Save file</source>
        <comment>Dialog::File::Title - Save a file</comment>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select file</source>
        <comment>Dialog::File::Title - Select a file</comment>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Delete file?</source>
        <comment>Dialog::File::Message::Title - Confirm deleting a file</comment>
        <translation>Supprimer le fichier ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to delete the file %1?</source>
        <comment>Dialog::File::Message::Text - Confirm deleting a file</comment>
        <translation>Voulez-vous vraiment supprimer le fichier %1 ?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete file failed!</source>
        <comment>Dialog::File::Message::Title - Deleting a file failed</comment>
        <translation>Échec de la suppression du fichier !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to delete file at:</source>
        <comment>Dialog::File::Message::Text - Deleting a file failed</comment>
        <translation>Impossible de supprimer le fichier :</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>File already exists!</source>
        <comment>Dialog::File::Message::Title - Overwrite an existing file</comment>
        <translation>Le fichier existe déjà !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to overwrite the existing file?</source>
        <comment>Dialog::File::Message::Text - Overwrite an existing file</comment>
        <translation>Voulez-vous écraser le fichier existant ?</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>SHARE</source>
        <comment>Dialog::File::Button - Share the file</comment>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Name:</source>
        <comment>Dialog::File::Label - Name of the file to save</comment>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter name for file to save here</source>
        <comment>Dialog::File::Placeholder - Name of the file to save</comment>
        <translation>Saisir ici le nom du fichier à enregistrer</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Abort</source>
        <comment>Dialog::File::Button - Abort</comment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SAVE</source>
        <comment>Dialog::File::Button - Save the file</comment>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPEN</source>
        <comment>Dialog::File::Button - Open the file or folder</comment>
        <translation>OUVRIR</translation>
    </message>
</context>
<context>
    <name>DLGSimple</name>
    <message>
        <location filename="../../../qml/controls/dialog/DLGSimple.qml" line="+54"/>
        <source>Cancel</source>
        <comment>Dialog::Simple::Button - Cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <comment>Dialog::Simple::Button - Abort</comment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Dialog::Simple::Button - Close</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <comment>Dialog::Simple::Button - Reset</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <comment>Dialog::Simple::Button - No</comment>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <comment>Dialog::Simple::Button - Yes</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Dialog::Simple::Button - OK</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DbMan</name>
    <message>
        <location filename="../../../src/db/dbman/DbManPresenceSimulation.cpp" line="+241"/>
        <source>Presence simulation object error</source>
        <comment>Visualization::Popup::Text - Presence simulation object error</comment>
        <translation>Erreur de l&apos;objet de simulation de présence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presence simulation object does not exist</source>
        <comment>Visualization::Popup::Text - Presence simulation object does not exist</comment>
        <translation>L&apos;objet de simulation de présence n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error in presence simulation</source>
        <comment>Visualization::Popup::Text - Unknown presence simulation error</comment>
        <translation>Erreur inconnue dans la simulation de présence</translation>
    </message>
    <message>
        <location filename="../../../src/db/dbman/DbManServices.cpp" line="+43"/>
        <source>Link status feedback</source>
        <comment>Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type &apos;Link status feedback&apos;</comment>
        <translation>Lier le retour d&apos;état</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type &apos;unknown&apos;</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System</source>
        <comment>Preferences::Label - Localized system name for BAOS mode (datapoint prefix)</comment>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Monday</source>
        <comment>Visualization::Label - Localized weekday &apos;Monday&apos;</comment>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tuesday</source>
        <comment>Visualization::Label - Localized weekday &apos;Tuesday&apos;</comment>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wednesday</source>
        <comment>Visualization::Label - Localized weekday &apos;Wednesday&apos;</comment>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thursday</source>
        <comment>Visualization::Label - Localized weekday &apos;Thursday&apos;</comment>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Friday</source>
        <comment>Visualization::Label - Localized weekday &apos;Friday&apos;</comment>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturday</source>
        <comment>Visualization::Label - Localized weekday &apos;Saturday&apos;</comment>
        <translation>Samedi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <comment>Visualization::Label - Localized weekday &apos;Sunday&apos;</comment>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location filename="../../../src/db/dbman/DbManFiles.cpp" line="+225"/>
        <source>Not possible to import external file without selected device</source>
        <comment>Visualization::Popup::Text - External file usage no device selected error</comment>
        <translation>Impossible d&apos;importer un fichier externe sans appareil sélectionné</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not possible to import external file, without administrtor login</source>
        <comment>Visualization::Popup::Text - External file usage no permission error</comment>
        <translation>Impossible d&apos;importer un fichier externe sans connexion administrateur</translation>
    </message>
    <message>
        <location filename="../../../src/db/dbman/DbManRestore.cpp" line="+127"/>
        <source>Invalid version information detected!</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS invalid version information</comment>
        <translation>Informations de version non valides détectées !</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Incompatible file version %1.%2.%3, application has %4.</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS incompatible configruator version</comment>
        <translation>Version de fichier %1.%2.%3 incompatible, l&apos;application est en version %4.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Database version in import file &quot;%1&quot; is newer than version supported by the application &quot;%2&quot;. Please update application</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION) Incompatible database major version</comment>
        <translation>La version de la base de données du fichier d&apos;importation « %1 » est plus récente que la version prise en charge par l&apos;application « %2 ». Veuillez mettre à jour l&apos;application</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Database version &quot;%1&quot; cannot be migrated to version &quot;%2&quot;.</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database migration failed</comment>
        <translation>La version de la base de données « %1 » ne peut pas être migrée vers la version « %2 ».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Database not readable.</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database not readable</comment>
        <translation>Base de données illisible.</translation>
    </message>
    <message>
        <location filename="../../../src/db/baos/baos_check_repair.cpp" line="+114"/>
        <source>Checking and repairing the BAOS datapoints...</source>
        <comment>Visualization::Loading::Text - The BAOS check and repair sends its repairs</comment>
        <translation>Vérification et réparation des points de données BAOS...</translation>
    </message>
    <message>
        <location filename="../../../src/db/baos/baos_element_creation_t.cpp" line="+1154"/>
        <source>Writing &quot;%1&quot; and its datapoints to the panel...</source>
        <comment>Visualization::Loading::Text - A BAOS element and its datapoints are written</comment>
        <translation>Écriture de « %1 » et de ses points de données dans le panneau...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change not confirmed</source>
        <comment>Visualization::Popup::Title - The panel did not confirm a BAOS element change</comment>
        <translation>Modification non confirmée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The panel did not confirm the change of &quot;%1&quot; and its datapoints within %2 seconds. The previous state is being restored.</source>
        <comment>Visualization::Popup::Text - The panel did not confirm a BAOS element change</comment>
        <translation>Le panneau n&apos;a pas confirmé la modification de « %1 » et de ses points de données dans un délai de %2 secondes. L&apos;état précédent est en cours de restauration.</translation>
    </message>
    <message>
        <location filename="../../../src/db/baos/baos_item_detail_t.cpp" line="+123"/>
        <source>Creating datapoint &quot;%1&quot;...</source>
        <comment>Visualization::Loading::Text - A BAOS datapoint is written to the panel</comment>
        <translation>Création du point de données « %1 »...</translation>
    </message>
</context>
<context>
    <name>Detail</name>
    <message>
        <location filename="../../../qml/elements/dimmer/Detail.qml" line="+43"/>
        <source>0%</source>
        <comment>Visualization::ElementDimmer::DetailView::Slider - Label for value &apos;0%&apos;</comment>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <comment>Visualization::ElementDimmer::DetailView::Slider - Label for value &apos;100%&apos;</comment>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/music/Detail.qml" line="+67"/>
        <source>0%</source>
        <comment>Visualization::ElementMusic::DetailView::Slider - Label for value &apos;0%&apos;</comment>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <comment>Visualization::ElementMusic::DetailView::Slider - Label for value &apos;100%&apos;</comment>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/raffstore/Detail.qml" line="+18"/>
        <source>open</source>
        <comment>Visualization::ElementRaffstore::DetailView::Slider - Label for position &apos;open&apos;</comment>
        <translation>ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closed</source>
        <comment>Visualization::ElementRaffstore::DetailView::Slider - Label for position &apos;closed&apos;</comment>
        <translation>fermé</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>position</source>
        <comment>Visualization::ElementRaffstore::DetailView::Label - Section of the blind&apos;s position</comment>
        <translation>position</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>inclination</source>
        <comment>Visualization::ElementRaffstore::DetailView::Label - Section of the lamellae&apos;s inclination</comment>
        <translation>inclinaison</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/rgb/Detail.qml" line="+83"/>
        <source>0%</source>
        <comment>Visualization::ElementRgb::DetailView::Slider - Label for dimming value &apos;0%&apos;</comment>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <comment>Visualization::ElementRgb::DetailView::Slider - Label for dimming value &apos;100%&apos;</comment>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>0%</source>
        <comment>Visualization::ElementRgb::DetailView::Slider - Label for white channel value &apos;0%&apos;</comment>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <comment>Visualization::ElementRgb::DetailView::Slider - Label for white channel value &apos;100%&apos;</comment>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/scenario/Detail.qml" line="+30"/>
        <source>ASSIGNED</source>
        <comment>Visualization::ElementSequence::DetailView::Button::Label - Sequence button assigned</comment>
        <translation>ASSIGNÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please assign button</source>
        <comment>Visualization::ElementSequence::DetailView::Button::Label - Sequence button unassigned</comment>
        <translation>Veuillez assigner le bouton</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Assignment already in process!</source>
        <comment>Visualization::ElementSequence::DetailView::Popup::Title - Assignment already in process</comment>
        <translation>Assignation déjà en cours !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort already running assignment now?</source>
        <comment>Visualization::ElementSequence::DetailView::Popup::Text - Abort assignment already in process description text</comment>
        <translation>Interrompre maintenant l&apos;assignation en cours ?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Do you really want to delete the sequence button assignment?</source>
        <comment>Visualization::ElementSequence::DetailView::Popup::Text - Delete assignment confirmation prompt description text</comment>
        <translation>Voulez-vous vraiment supprimer l&apos;assignation du bouton de séquence ?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>PRESS BUTTON NOW</source>
        <comment>Visualization::ElementSequence::DetailView::Button::Label - Sequence button complete assignment</comment>
        <translation>APPUYEZ SUR LE BOUTON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SEQUENCE
BUTTON</source>
        <comment>Visualization::ElementSequence::DetailView::Button::Label - Sequence button</comment>
        <translation>BOUTON
SÉQUENCE</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/shutter_percent/Detail.qml" line="+50"/>
        <source>open</source>
        <comment>Visualization::ElementShutterPercent::DetailView::Slider - Label for position &apos;open&apos;</comment>
        <translation>ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closed</source>
        <comment>Visualization::ElementShutterPercent::DetailView::Slider - Label for position &apos;closed&apos;</comment>
        <translation>fermé</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/thermo_logic/Detail.qml" line="+31"/>
        <source>Actual set point %1</source>
        <comment>Visualization::ElementThermoLogic::DetailView::Label - Calculated set point</comment>
        <translation>Consigne actuelle %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Set point</source>
        <comment>Visualization::ElementThermoLogic::Label - Set point caption</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/thermostat/Detail.qml" line="+46"/>
        <source>Actual set point %1</source>
        <comment>Visualization::ElementThermostat::DetailView::Label - Calculated set point</comment>
        <translation>Consigne actuelle %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set point</source>
        <comment>Visualization::ElementThermostat::Label - Set point caption</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Offset</source>
        <comment>Visualization::ElementThermostat::DetailView::Label - Set point offset caption</comment>
        <translation>Décalage</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/tunable_white/Detail.qml" line="+68"/>
        <source>0%</source>
        <comment>Visualization::ElementTunableWhite::DetailView::Slider - Label for dimming value &apos;0%&apos;</comment>
        <translation>0%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100%</source>
        <comment>Visualization::ElementTunableWhite::DetailView::Slider - Label for dimming value &apos;100%&apos;</comment>
        <translation>100%</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>warm</source>
        <comment>Visualization::ElementTunableWhite::DetailView::Slider - Label for tunable white color temperature &apos;warm&apos;</comment>
        <translation>chaud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cold</source>
        <comment>Visualization::ElementTunableWhite::DetailView::Slider - Label for tunable white color temperature &apos;cold&apos;</comment>
        <translation>froid</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Detail.qml" line="+109"/>
        <source>Last</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Label - last action label</comment>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Next</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Label - Next action label</comment>
        <translation>Prochaine</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <location filename="../../../src/db/device/Device.cpp" line="+98"/>
        <source>KNX Ondrix</source>
        <comment>Preferences::Devices::Device::Label - Product type localized name &apos;KNX Ondrix&apos;</comment>
        <translation>KNX Ondrix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>Preferences::Devices::Device::Label - Product type localized name unknown</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Programming without ETS</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Programming without Ets</comment>
        <translation>Programmation sans ETS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Programming via ETS</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Programming via Ets</comment>
        <translation>Programmation via ETS</translation>
    </message>
</context>
<context>
    <name>DeviceStore</name>
    <message>
        <location filename="../../../src/db/device/DeviceStore.cpp" line="+48"/>
        <source>None</source>
        <comment>Preferences::Menu::Entry::Selection - No device selected</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Local</source>
        <comment>Preferences::Devices::Label - Localized connection mode &apos;Local connection&apos;</comment>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud</source>
        <comment>Preferences::Devices::Label - Localized connection mode &apos;Cloud&apos;</comment>
        <translation>Cloud</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ETS</source>
        <comment>Preferences::Devices::Label - Localized knx mode &apos;ETS Mode&apos;</comment>
        <translation>ETS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FREE</source>
        <comment>Preferences::Devices::Label - Localized knx mode &apos;FREE Mode&apos;</comment>
        <translation>LIBRE</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PAIRED</source>
        <comment>Preferences::Devices::Label - Device tag for &apos;paired&apos;</comment>
        <translation>APPAIRÉ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DEFAULT</source>
        <comment>Preferences::Devices::Label - Device tag for &apos;default&apos; device</comment>
        <translation>PAR DÉFAUT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PROG</source>
        <comment>Preferences::Devices::Label - Device tag for &apos;offline programming&apos;</comment>
        <translation>PROG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FREE MODE</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Free mode</comment>
        <translation>MODE LIBRE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ETS MODE</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Ets mode</comment>
        <translation>MODE ETS</translation>
    </message>
</context>
<context>
    <name>DriverStore</name>
    <message>
        <location filename="../../../src/db/driverstore/DriverStore.cpp" line="+411"/>
        <source>KNX</source>
        <comment>Preferences::Configuration::Drivers::Label - Driver type KNX</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KNX</source>
        <comment>Preferences::Configuration::Drivers::Label - Driver type Baos</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>Twisted Pair</source>
        <comment>Preferences::Configuration::Drivers::Label - Interface type twisted pair (USB)</comment>
        <translation>Paire torsadée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP tunneling</source>
        <comment>Preferences::Configuration::Drivers::Label - Interface type IP tunneling</comment>
        <translation>Tunneling IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP routing</source>
        <comment>Preferences::Configuration::Drivers::Label - Interface type IP routing</comment>
        <translation>Routage IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <comment>Preferences::Configuration::Drivers::Label - Interface type unknown</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>KNX</source>
        <comment>Preferences::Configuration::Drivers::DriverBaos::Label - Driver name &apos;KNX&apos;</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KNX</source>
        <comment>Preferences::Configuration::Drivers::DriverBaos::Label - Driver name &apos;BAOS&apos;</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unknown Driver type</source>
        <comment>Preferences::Configuration::Drivers::Status - Unknown driver type</comment>
        <translation>Type de pilote inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown status</source>
        <comment>Preferences::Configuration::Drivers::Status - KNX unknown status</comment>
        <translation>État inconnu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown</source>
        <comment>Preferences::Configuration::Drivers::Status - Status value unknown</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortClose 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortClose 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortError empty</comment>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortError 0</comment>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortError 1</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortTeminate empty</comment>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortTeminate 0</comment>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <comment>Preferences::Configuration::Drivers::Status - accessPortTeminate 1</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected</source>
        <comment>Preferences::Configuration::Drivers::Status - busDisconnected empty</comment>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <comment>Preferences::Configuration::Drivers::Status - busDisconnected 0</comment>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnected</source>
        <comment>Preferences::Configuration::Drivers::Status - busDisconnected 1</comment>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Preferences::Configuration::Drivers::Status - deviceNotFound empty</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Preferences::Configuration::Drivers::Status - deviceNotFound 0</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not found</source>
        <comment>Preferences::Configuration::Drivers::Status - deviceNotFound 1</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <comment>Preferences::Configuration::Drivers::Status - inProgramming 0</comment>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <comment>Preferences::Configuration::Drivers::Status - inProgramming 1</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <comment>Preferences::Configuration::Drivers::Status - inDownload 0</comment>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <comment>Preferences::Configuration::Drivers::Status - inDownload 1</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <comment>Preferences::Configuration::Drivers::Status - deviceInWrite 0</comment>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <comment>Preferences::Configuration::Drivers::Status - deviceInWrite 1</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Running</source>
        <comment>Preferences::Configuration::Drivers::Status - loop_execution true</comment>
        <translation>En cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <comment>Preferences::Configuration::Drivers::Status - loop_execution false</comment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found</source>
        <comment>Preferences::Configuration::Drivers::Status - interfaceId negative</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not found</source>
        <comment>Preferences::Configuration::Drivers::Status - internalError negative</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>ETS programming mode</source>
        <comment>Visualization::Overlay::Text - BAOS ETS programming mode on</comment>
        <translation>Mode de programmation ETS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ETS operation running</source>
        <comment>Visualization::Overlay::Text - BAOS ETS download running</comment>
        <translation>Opération ETS en cours</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>FREE MODE</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - KNX free mode</comment>
        <translation>MODE LIBRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programming without ETS</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX free mode</comment>
        <translation>Programmation sans ETS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ETS MODE</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - KNX ETS mode</comment>
        <translation>MODE ETS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programming via ETS</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX ETS mode</comment>
        <translation>Programmation via ETS</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please configure address with correct format</source>
        <comment>Preferences::Configuration::Drivers::Label - Address format hint</comment>
        <translation>Veuillez configurer l&apos;adresse au format correct</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please configure address with correct format</source>
        <comment>Preferences::Configuration::Drivers::Label - Interface address format hint</comment>
        <translation>Veuillez configurer l&apos;adresse au format correct</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>%1 --&gt; bus</source>
        <comment>Preferences::Configuration::DateTimeSynch::Selection - Clock sent to the bus</comment>
        <translation>%1 --&gt; bus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &lt;-- bus</source>
        <comment>Preferences::Configuration::DateTimeSynch::Selection - Clock taken from the bus</comment>
        <translation>%1 &lt;-- bus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--</source>
        <comment>Preferences::Configuration::DateTimeSynch::Selection - Unknown clock mode</comment>
        <translation>--</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Time</source>
        <comment>Preferences::Label - Name of the BAOS clock time datapoint</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <comment>Preferences::Label - Name of the BAOS clock date datapoint</comment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date/Time</source>
        <comment>Preferences::Label - Name of the BAOS clock date and time datapoint</comment>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Creating the clock datapoints...</source>
        <comment>Visualization::Loading::Text - BAOS clock datapoints</comment>
        <translation>Création des points de données de l&apos;horloge...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date/time synchronization not saved</source>
        <comment>Visualization::Popup::Title - BAOS clock failed</comment>
        <translation>Synchronisation date/heure non enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The panel did not confirm the clock datapoints or no free object indexes were left; the settings were not changed.</source>
        <comment>Visualization::Popup::Text - BAOS clock failed</comment>
        <translation>Le panneau n&apos;a pas confirmé les points de données de l&apos;horloge ou aucun index d&apos;objet libre n&apos;était disponible ; les paramètres n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <location filename="../../../src/db/driverstore/KnxDptTable.cpp" line="+22"/>
        <source>DPT 1 (1 bit) Switch</source>
        <comment>Preferences::Label - KNX data point type 1 short name</comment>
        <translation>DPT 1 (1 bit) Commutation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 2 (2 bit) Priority</source>
        <comment>Preferences::Label - KNX data point type 2 short name</comment>
        <translation>DPT 2 (2 bit) Priorité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 3 (1/4+ bit) Dimming</source>
        <comment>Preferences::Label - KNX data point type 3 short name</comment>
        <translation>DPT 3 (1/4+ bit) Variation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 4 (1 byte) ASCII character</source>
        <comment>Preferences::Label - KNX data point type 4 short name</comment>
        <translation>DPT 4 (1 octet) Caractère ASCII</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 5 (1 byte)</source>
        <comment>Preferences::Label - KNX data point type 5 hort name</comment>
        <translation>DPT 5 (1 octet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 6 (1 byte) Integer -128..127</source>
        <comment>Preferences::Label - KNX data point type 6 short name</comment>
        <translation>DPT 6 (1 octet) Entier -128..127</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 7 (2 byte) Integer 0..65535</source>
        <comment>Preferences::Label - KNX data point type 7 short name</comment>
        <translation>DPT 7 (2 octets) Entier 0..65535</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 8 (2 byte) Integer ±32767</source>
        <comment>Preferences::Label - KNX data point type 8 short name</comment>
        <translation>DPT 8 (2 octets) Entier ±32767</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 9 (2 byte) Float ±670760.96</source>
        <comment>Preferences::Label - KNX data point type 9 short name</comment>
        <translation>DPT 9 (2 octets) Flottant ±670760.96</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 10 (3 byte) Time</source>
        <comment>Preferences::Label - KNX data point type 10 short name</comment>
        <translation>DPT 10 (3 octets) Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 11 (3 byte) Date</source>
        <comment>Preferences::Label - KNX data point type 11 short name</comment>
        <translation>DPT 11 (3 octets) Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 12 (4 byte) Integer 0...4294967295</source>
        <comment>Preferences::Label - KNX data point type 12 short name</comment>
        <translation>DPT 12 (4 octets) Entier 0...4294967295</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 13 (4 byte) Integer ±2147483647</source>
        <comment>Preferences::Label - KNX data point type 13 short name</comment>
        <translation>DPT 13 (4 octets) Entier ±2147483647</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 14 (4 byte) Float</source>
        <comment>Preferences::Label - KNX data point type 14 short name</comment>
        <translation>DPT 14 (4 octets) Flottant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 15 (4 byte) Access control</source>
        <comment>Preferences::Label - KNX data point type 15 short name</comment>
        <translation>DPT 15 (4 octets) Contrôle d&apos;accès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 16 (14 byte) ASCII string</source>
        <comment>Preferences::Label - KNX data point type 16 short name</comment>
        <translation>DPT 16 (14 octets) Chaîne ASCII</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 18 (1 byte) scene control</source>
        <comment>Preferences::Label - KNX data point type 18 short name</comment>
        <translation>DPT 18 (1 octet) contrôle de scène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 19 (8 byte) date and time</source>
        <comment>Preferences::Label - KNX data point type 19 short name</comment>
        <translation>DPT 19 (8 octets) date et heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 20 (1 byte) 8-Bit enumeration</source>
        <comment>Preferences::Label - KNX data point type 20 short name</comment>
        <translation>DPT 20 (1 octet) énumération 8 bits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT 232 (3 byte) RGB</source>
        <comment>Preferences::Label - KNX data point type 232 short name</comment>
        <translation>DPT 232 (3 octets) RGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT 251 (6 byte) RGBW</source>
        <comment>Preferences::Label - KNX data point type 251 short name</comment>
        <translation>DPT 251 (6 octets) RGBW</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>DPT 5 (1 byte) 0-100%</source>
        <comment>Preferences::Label - KNX data point type 5.001 0-100 short name</comment>
        <translation>DPT 5 (1 octet) 0-100%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 5 (1 byte) 0-255</source>
        <comment>Preferences::Label - KNX data point type 5.010 0-255 short name</comment>
        <translation>DPT 5 (1 octet) 0-255</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 5 (1 byte) 0-360°</source>
        <comment>Preferences::Label - KNX data point type 5.003 0-360 short name</comment>
        <translation>DPT 5 (1 octet) 0-360°</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 232 (3 byte) RGB</source>
        <comment>Preferences::Label - KNX data point type 232 type 600 RGB short name</comment>
        <translation>DPT 232 (3 octets) RGB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 232 (3 byte) HSV</source>
        <comment>Preferences::Label - KNX data point type 232 type HSV short name</comment>
        <translation>DPT 232 (3 octets) HSV</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 251 (6 byte) RGBW</source>
        <comment>Preferences::Label - KNX data point type 251 type 600 RGBW short name</comment>
        <translation>DPT 251 (6 octets) RGBW</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT 251 (6 byte) HSVW</source>
        <comment>Preferences::Label - KNX data point type 251 type HSVW short name</comment>
        <translation>DPT 251 (6 octets) HSVW</translation>
    </message>
</context>
<context>
    <name>ElementStore</name>
    <message>
        <location filename="../../../src/db/stores/ElementActionTable.cpp" line="+50"/>
        <source>on</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;on&apos;</comment>
        <translation>marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;off&apos;</comment>
        <translation>arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;play&apos;</comment>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pause</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;pause&apos;</comment>
        <translation>pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;stop&apos;</comment>
        <translation>stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>down</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;down&apos;</comment>
        <translation>bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;up&apos;</comment>
        <translation>haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>auto</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;auto&apos;</comment>
        <translation>auto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ECO</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;ECO&apos;</comment>
        <translation>ECO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRE</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;PRE&apos;</comment>
        <translation>PRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMF</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;COMF&apos;</comment>
        <translation>COMF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;OFF&apos;</comment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;ON&apos;</comment>
        <translation>MARCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>man</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;man&apos;</comment>
        <translation>man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>speed 1</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;speed 1&apos;</comment>
        <translation>vitesse 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>speed 2</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;speed 2&apos;</comment>
        <translation>vitesse 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>speed 3</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;speed 3&apos;</comment>
        <translation>vitesse 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heating</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;heating&apos;</comment>
        <translation>chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cooling</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;cooling&apos;</comment>
        <translation>refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;north&apos;</comment>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NE</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;north-east&apos;</comment>
        <translation>NE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;east&apos;</comment>
        <translation>E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SE</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;south-east&apos;</comment>
        <translation>SE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;south&apos;</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SW</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;south-west&apos;</comment>
        <translation>SO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;west&apos;</comment>
        <translation>O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NW</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;north-west&apos;</comment>
        <translation>NO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;day&apos;</comment>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>night</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;night&apos;</comment>
        <translation>nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;OK&apos;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alarm</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;alarm&apos;</comment>
        <translation>alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>learn</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;learn&apos;</comment>
        <translation>apprentissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FROST</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;FROST&apos;</comment>
        <translation>HORS-GEL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIGHT</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;NIGHT&apos;</comment>
        <translation>NUIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>STBY</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;STBY&apos;</comment>
        <translation>STBY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>next</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;next&apos;</comment>
        <translation>suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>previous</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;previous&apos;</comment>
        <translation>précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trigger</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;trigger&apos;</comment>
        <translation>déclencher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calculate</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;calculate&apos;</comment>
        <translation>calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pressed value</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;pressed value&apos;</comment>
        <translation>valeur à l&apos;appui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>released value</source>
        <comment>Visualization::Element::Action::Label - Element Action &apos;released value&apos;</comment>
        <translation>valeur au relâchement</translation>
    </message>
    <message>
        <location line="+338"/>
        <source>No Action</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Label - No action when locked</comment>
        <translation>Aucune action</translation>
    </message>
    <message>
        <location filename="../../../src/db/stores/ElementFunctionTable.cpp" line="+63"/>
        <source>On/Off</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF default</comment>
        <translation>Marche/Arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forced guidance</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFFAUTO</comment>
        <translation>Commande forcée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dimming</source>
        <comment>Visualization::Element::Label - Element function KEY_DIMMING</comment>
        <translation>Variation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <comment>Visualization::Element::Label - Element function KEY_CUSTOMVALUE</comment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <comment>Visualization::Element::Label - Element function KEY_VOLUME</comment>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <comment>Visualization::Element::Label - Element function KEY_PLAYPAUSE</comment>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <comment>Visualization::Element::Label - Element function KEY_NEXT</comment>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <comment>Visualization::Element::Label - Element function KEY_PREV</comment>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Colour white</source>
        <comment>Visualization::Element::Label - Element function KEY_COLORWHITE</comment>
        <translation>Couleur blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour red</source>
        <comment>Visualization::Element::Label - Element function KEY_COLORRED</comment>
        <translation>Couleur rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour green</source>
        <comment>Visualization::Element::Label - Element function KEY_COLORGREEN</comment>
        <translation>Couleur vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour blue</source>
        <comment>Visualization::Element::Label - Element function KEY_COLORBLUE</comment>
        <translation>Couleur bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan auto/man</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_FAN_AUTOMAN</comment>
        <translation>Ventilateur auto/man</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint heating</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_SP_HEATING</comment>
        <translation>Consigne chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint cooling</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_SP_COOLING</comment>
        <translation>Consigne refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_SP_SHARED</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint offset</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_SP_OFFSET</comment>
        <translation>Décalage de consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling/Heating</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_WINSUM</comment>
        <translation>Refroidissement/Chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track title</source>
        <comment>Visualization::Element::Label - Element function KEY_TRACKTITLE</comment>
        <translation>Titre de la piste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track interpret</source>
        <comment>Visualization::Element::Label - Element function KEY_TRACKINTERPRET</comment>
        <translation>Interprète de la piste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_FAN_SPEED</comment>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on/off</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_FAN_ONOFF</comment>
        <translation>Ventilateur marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <comment>Visualization::Element::Label - Element function KEY_TEMPERATURE</comment>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Humidity</source>
        <comment>Visualization::Element::Label - Element function KEY_HUMIDITY</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating on/off</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_HEATING_ONOFF</comment>
        <translation>Chauffage marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling on/off</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_COOLING_ONOFF</comment>
        <translation>Refroidissement marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint calc.</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_SP_CALC</comment>
        <translation>Calcul consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX scene</source>
        <comment>Visualization::Element::Label - Element function KEY_KNXSCENARIO</comment>
        <translation>Scène KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind speed</source>
        <comment>Visualization::Element::Label - Element function KEY_WIND_SPEED</comment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <comment>Visualization::Element::Label - Element function KEY_BRIGHTNESS</comment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day/Night</source>
        <comment>Visualization::Element::Label - Element function KEY_DAY_NIGHT</comment>
        <translation>Jour/Nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind alarm</source>
        <comment>Visualization::Element::Label - Element function KEY_ALARM_WIND</comment>
        <translation>Alarme vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain alarm</source>
        <comment>Visualization::Element::Label - Element function KEY_ALARM_RAIN</comment>
        <translation>Alarme pluie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind direction</source>
        <comment>Visualization::Element::Label - Element function KEY_WIND_DIRECTION</comment>
        <translation>Direction du vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclination up/down</source>
        <comment>Visualization::Element::Label - Element function KEY_LAMELLAEUPDOWN</comment>
        <translation>Inclinaison haut/bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclination up/down step</source>
        <comment>Visualization::Element::Label - Element function KEY_LAMELLAEUPDOWN_STEP</comment>
        <translation>Inclinaison haut/bas pas à pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inclination</source>
        <comment>Visualization::Element::Label - Element function KEY_LAMELLAEPOS</comment>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequence</source>
        <comment>Visualization::Element::Label - Element function KEY_SCENARIO_EXECUTE</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification</source>
        <comment>Visualization::Element::Label - Element function KEY_NOTIFICATION_EXECUTE</comment>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule</source>
        <comment>Visualization::Element::Label - Element function KEY_RULE_EXECUTE</comment>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock element</source>
        <comment>Visualization::Element::Label - Element function KEY_LOCK_UI</comment>
        <translation>Verrouiller l&apos;élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synch. state</source>
        <comment>Visualization::Element::Label - Element function KEY_SYNCH_STATE</comment>
        <translation>État synchro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour RGB</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_RGB</comment>
        <translation>Couleur RGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_AUTO</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_COM</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_PRE</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_ECO</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_OFF</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode %1</source>
        <comment>Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_ONOFF</comment>
        <translation>Mode de fonctionnement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <comment>Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_TEMPERATURE</comment>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <comment>Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_OUTPUT</comment>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint</source>
        <comment>Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_SETPOINT</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling/Heating</source>
        <comment>Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_WINSUM</comment>
        <translation>Refroidissement/Chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation mode</source>
        <comment>Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_OPM</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour RGBW</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_RGBW</comment>
        <translation>Couleur RGBW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour temperature</source>
        <comment>Visualization::Element::Label - Element function KEY_WHITE_TUNE</comment>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour hue</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_HUE</comment>
        <translation>Teinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour saturation</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_SATURATION</comment>
        <translation>Saturation de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour value</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_VALUE</comment>
        <translation>Valeur de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour HSV</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_HSV</comment>
        <translation>Couleur HSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour HSVW</source>
        <comment>Visualization::Element::Label - Element function KEY_COLOR_HSVW</comment>
        <translation>Couleur HSVW</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In/Out</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;presence&apos;</comment>
        <translation>Présent/Absent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;door&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock/Unlock</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;lock&apos;</comment>
        <translation>Verrouiller/Déverrouiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm/Ok</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;alarm&apos;</comment>
        <translation>Alarme/OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;window&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;doorlock&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;garage&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;window roof&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day/Night</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;day/night&apos;</comment>
        <translation>Jour/Nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close/Open</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;shutter&apos;</comment>
        <translation>Fermé/Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain/No rain</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;rain/not rain&apos;</comment>
        <translation>Pluie/Pas de pluie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wind/No wind</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;wind/no wind&apos;</comment>
        <translation>Vent/Pas de vent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White/Colour</source>
        <comment>Visualization::Element::Label - Element function KEY_ONOFF type &apos;white/colour&apos;</comment>
        <translation>Blanc/Couleur</translation>
    </message>
    <message>
        <location filename="../../../src/db/stores/ElementLabels.cpp" line="+24"/>
        <source>Unknown</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;unknown&apos;</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On/off</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;on/off&apos;</comment>
        <translation>Marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dimmer</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;light dimmer&apos;</comment>
        <translation>Variateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB(W)</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;RGB(W)&apos;</comment>
        <translation>RGB(W)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutter up/down</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;shutter up/down&apos;</comment>
        <translation>Volet roulant haut/bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutter percent</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;shutter percent&apos;</comment>
        <translation>Volet roulant pourcentage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermostat</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;thermostat&apos;</comment>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;multiroom music&apos;</comment>
        <translation>Musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom slider</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;custom slider&apos;</comment>
        <translation>Curseur personnalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;sequence&apos;</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venetian blinds</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;raffstore&apos;</comment>
        <translation>Store vénitien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Room</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;room&apos;</comment>
        <translation>Pièce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;page&apos;</comment>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command button</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;command button&apos;</comment>
        <translation>Bouton de commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence simulation</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;presence simulation&apos;</comment>
        <translation>Simulation de présence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KNX scene</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;knx scene&apos;</comment>
        <translation>Scène KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermostat logic</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;thermostat logic&apos;</comment>
        <translation>Logique de thermostat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Placeholder</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;placeholder&apos;</comment>
        <translation>Espace réservé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedules panorama</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;schedulers panorama&apos;</comment>
        <translation>Panorama des programmations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tunable white</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;tunable white&apos;</comment>
        <translation>Blanc dynamique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forced guidance</source>
        <comment>Preferences::ElementsList::Element::Label - Element type &apos;priority control&apos;</comment>
        <translation>Commande forcée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;none&apos;</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On/Off (status only)</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;on/off status only&apos;</comment>
        <translation>Marche/Arrêt (état uniquement)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off/speed 1-3 (status only)</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;off/speed 1-3 status only&apos;</comment>
        <translation>Arrêt/vitesse 1-3 (état uniquement)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto/[Man On/Off]</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;auto/man on/off&apos;</comment>
        <translation>Auto/[Man Marche/Arrêt]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto/[Man Off/Speed 1-3]</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;auto/man off/speed 1-3&apos;</comment>
        <translation>Auto/[Man Arrêt/Vitesse 1-3]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto/Man</source>
        <comment>Preferences::ElementsList::Element::Label - Fan type &apos;auto/man switch&apos;</comment>
        <translation>Auto/Man</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;none</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO-COM-PRE-ECO-OFF</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;AUTO-COM-PRE-ECO-OFF&apos;</comment>
        <translation>AUTO-COM-PRE-ECO-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-PRE-ECO-OFF</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;COM-PRE-ECO-OFF&apos;</comment>
        <translation>COM-PRE-ECO-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-STBY-NIGHT-FROST</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;COM-STBY-NIGHT-FROST&apos;</comment>
        <translation>COM-STBY-NUIT-HORS-GEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ON-OFF</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;ON-OFF&apos;</comment>
        <translation>MARCHE-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-STBY-NIGHT-FROST ANALOGUE RTH</source>
        <comment>Preferences::ElementsList::Element::Label - Thermostat operation mode type &apos;COM-STBY-NIGHT-FROST analogue rooom thermostat&apos;</comment>
        <translation>COM-STBY-NUIT-HORS-GEL THERMOSTAT ANALOGIQUE</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;none&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AUTO</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; status 0</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; status 1</comment>
        <translation>COM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PRE</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; status 2</comment>
        <translation>PRE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ECO</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; status 3</comment>
        <translation>ECO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; status 4</comment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;AUTO-COM-PRE-ECO-OFF&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-PRE-ECO-OFF&apos; status 1</comment>
        <translation>COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PRE</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-PRE-ECO-OFF&apos; status 2</comment>
        <translation>PRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ECO</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-PRE-ECO-OFF&apos; status 3</comment>
        <translation>ECO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-PRE-ECO-OFF&apos; status 4</comment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-PRE-ECO-OFF&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-STBY-NIGHT-FROST&apos; status 1</comment>
        <translation>COM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STBY</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-STBY-NIGHT-FROST&apos; status 2</comment>
        <translation>STBY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIGHT</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-STBY-NIGHT-FROST&apos; status 3</comment>
        <translation>NUIT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FROST</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-STBY-NIGHT-FROST&apos; status 4</comment>
        <translation>HORS-GEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;COM-STBY-NIGHT-FROST&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ON</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;ON-OFF&apos; status 1</comment>
        <translation>MARCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;ON-OFF&apos; status 0</comment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Thermostat operation mode &apos;ON-OFF&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+1"/>
        <source>OFF</source>
        <comment>Visualization::Element::Label - Fan mode &apos;ON-OFF&apos; status &apos;OFF&apos;</comment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>ON</source>
        <comment>Visualization::Element::Label - Fan mode &apos;ON-OFF&apos; status &apos;ON&apos;</comment>
        <translation>MARCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Fan mode &apos;ON-OFF&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>AUTO</source>
        <comment>Visualization::Element::Label - Fan mode &apos;OFF-SPEED1-3&apos; status &apos;AUTO&apos;</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>AUTO 1</source>
        <comment>Visualization::Element::Label - Fan mode &apos;OFF-SPEED1-3&apos; status &apos;AUTO SPEED 1&apos;</comment>
        <translation>AUTO 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>AUTO 2</source>
        <comment>Visualization::Element::Label - Fan mode &apos;OFF-SPEED1-3&apos; status &apos;AUTO SPEED 2&apos;</comment>
        <translation>AUTO 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>AUTO 3</source>
        <comment>Visualization::Element::Label - Fan mode &apos;OFF-SPEED1-3&apos; status &apos;AUTO SPEED 3&apos;</comment>
        <translation>AUTO 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Fan mode &apos;OFF-SPEED1-3&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAN OFF</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_ON-OFF&apos; status &apos;MAN OFF&apos;</comment>
        <translation>MAN ARRÊT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAN ON</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_ON-OFF&apos; status &apos;MAN ON&apos;</comment>
        <translation>MAN MARCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AUTO OFF</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_ON-OFF&apos; status &apos;AUTO OFF&apos;</comment>
        <translation>AUTO ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO ON</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_ON-OFF&apos; status &apos;AUTO ON&apos;</comment>
        <translation>AUTO MARCHE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_ON-OFF&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAN OFF</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;MAN OFF&apos;</comment>
        <translation>MAN ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAN 1</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;MAN SPEED 1&apos;</comment>
        <translation>MAN 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAN 2</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;MAN SPEED 2&apos;</comment>
        <translation>MAN 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAN 3</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;MAN SPEED 3&apos;</comment>
        <translation>MAN 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO OFF</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;AUTO OFF&apos;</comment>
        <translation>AUTO ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO 1</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;AUTO SPEED 1&apos;</comment>
        <translation>AUTO 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO 2</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;AUTO SPEED 2&apos;</comment>
        <translation>AUTO 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO 3</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; status &apos;AUTO SPEED 3&apos;</comment>
        <translation>AUTO 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN_OFF-SPEED1-3&apos; unknown status</comment>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAN</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN&apos; status &apos;MAN&apos;</comment>
        <translation>MAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AUTO</source>
        <comment>Visualization::Element::Label - Fan mode &apos;AUTO-MAN&apos; status &apos;AUTO&apos;</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>In</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;presence&apos; status 1</comment>
        <translation>Présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;presence&apos; status 0</comment>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;door&apos; status 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;door&apos; status 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;padlock&apos; status 1</comment>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;padlock&apos; status 0</comment>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;alarm&apos; status 1</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;alarm&apos; status 0</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;window&apos; status 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;window&apos; status 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;doorlock&apos; status 1</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;doorlock&apos; status 0</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;garage&apos; status 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;garage&apos; status 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;window roof&apos; status 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;window roof&apos; status 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;day/night&apos; status 1</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;day/night&apos; status 0</comment>
        <translation>Nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;up/down&apos; status 1</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;up/down&apos; status 0</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;rain/no rain&apos; status 1</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No rain</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;rain/not rain&apos; status 0</comment>
        <translation>Pas de pluie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;wind/no wind&apos; status 1</comment>
        <translation>Vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No wind</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;wind/no wind&apos; status 0</comment>
        <translation>Pas de vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;rgb white&apos; status 1</comment>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour</source>
        <comment>Visualization::Element::Switch::Label - Type &apos;rgb color&apos; status 0</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On</source>
        <comment>Visualization::Element::Switch::Label - Default label for status 1</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Visualization::Element::Switch::Label - Default label for status 0</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>On</source>
        <comment>Visualization::Element::SwitchAutoMan::Label - Default label for status 1</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>Visualization::Element::SwitchAutoMan::Label - Default label for status 0</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto</source>
        <comment>Visualization::Element::SwitchAutoMan::Label - Default label for status 2</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open/Close</source>
        <comment>Visualization::Element::Label - Element function Movement control open/close</comment>
        <translation>Ouvrir/Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up/Down</source>
        <comment>Visualization::Element::Label - Element function Movement control up/down</comment>
        <translation>Haut/Bas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open/Close step</source>
        <comment>Visualization::Element::Label - Element function Movement control open/close step</comment>
        <translation>Ouvrir/Fermer pas à pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up/Down step</source>
        <comment>Visualization::Element::Label - Element function Movement control up/down step</comment>
        <translation>Haut/Bas pas à pas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <comment>Visualization::Element::Label - Element function Movement control position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>open</source>
        <comment>Visualization::Element::Label - Element function Movement control open</comment>
        <translation>ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <comment>Visualization::Element::Label - Element function Movement control Movement control up</comment>
        <translation>haut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>close</source>
        <comment>Visualization::Element::Label - Element function Movement control close</comment>
        <translation>fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <comment>Visualization::Element::Label - Element function Movement control down</comment>
        <translation>bas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>CLASSIC</source>
        <comment>Preferences::RoomList::Room::Menu::Label - CLASSIC design</comment>
        <translation>CLASSIC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLIM</source>
        <comment>Preferences::RoomList::Room::Menu::Label - SLIM design</comment>
        <translation>SLIM</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Room</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - Single room default name</comment>
        <translation>Pièce</translation>
    </message>
</context>
<context>
    <name>FanModeSelection</name>
    <message>
        <location filename="../../../qml/elements/shared/FanModeSelection.qml" line="+19"/>
        <source>Fan mode</source>
        <comment>Visualization::FanModeSelection::Label - Fan mode selection title</comment>
        <translation>Mode ventilateur</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <location filename="../../../src/db/local/Favorites.cpp" line="+5"/>
        <source>Favorites</source>
        <comment>Visualization::Label - favorite page title</comment>
        <translation>Favoris</translation>
    </message>
</context>
<context>
    <name>FileProblemBox</name>
    <message>
        <location filename="../../../src/appcore/FileProblemBox.cpp" line="+25"/>
        <source>File left as it is</source>
        <comment>Visualization::Popup::Title - A file could not be read</comment>
        <translation>Fichier laissé tel quel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved, not yet safe</source>
        <comment>Visualization::Popup::Title - A file was saved, but its folder could not be written to disk</comment>
        <translation>Enregistré, pas encore en sécurité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File damaged</source>
        <comment>Visualization::Popup::Title - A file could not be read in full</comment>
        <translation>Fichier endommagé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File not saved</source>
        <comment>Visualization::Popup::Title - A file the user chose could not be written</comment>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import failed!</source>
        <comment>Visualization::Popup::Title - A file the user chose to import could not be read</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes not saved</source>
        <comment>Visualization::Popup::Title - A file could not be saved</comment>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>no permission</source>
        <comment>Visualization::Popup::Text - Why a file could not be read or saved</comment>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read-only file system</source>
        <comment>Visualization::Popup::Text - Why a file could not be read or saved</comment>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disk full</source>
        <comment>Visualization::Popup::Text - Why a file could not be read or saved</comment>
        <translation>disque plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>input/output error</source>
        <comment>Visualization::Popup::Text - Why a file could not be read or saved</comment>
        <translation>erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a symbolic link stands in its place</source>
        <comment>Visualization::Popup::Text - Why a file could not be read or saved</comment>
        <translation>un lien symbolique se trouve à sa place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too large</source>
        <comment>Visualization::Popup::Text - Why a file could not be read</comment>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a file</source>
        <comment>Visualization::Popup::Text - Why a file could not be read: a named pipe, a device or a socket stands at its path</comment>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Let %1 write the file and its folder (their owner and permissions).</source>
        <comment>Visualization::Popup::Text - What to do when a file may not be saved; %1 the application</comment>
        <translation>Autorisez %1 à écrire le fichier et son dossier (propriétaire et permissions).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make its drive writable.</source>
        <comment>Visualization::Popup::Text - What to do when a drive is read-only</comment>
        <translation>Rendez le lecteur accessible en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on its drive.</source>
        <comment>Visualization::Popup::Text - What to do when a drive is full</comment>
        <translation>Libérez de l&apos;espace sur le lecteur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check its drive.</source>
        <comment>Visualization::Popup::Text - What to do when a drive reports an error</comment>
        <translation>Vérifiez le lecteur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the file itself in place of the link.</source>
        <comment>Visualization::Popup::Text - What to do when a link stands in place of a file</comment>
        <translation>Mettez le fichier lui-même à la place du lien.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 could not be read (%2). It is left as it is and nothing is saved to it: what you change now is lost when %3 ends.</source>
        <comment>Visualization::Popup::Text - A file could not be read; %1 the file, %2 why, %3 the application</comment>
        <translation>%1 n&apos;a pas pu être lu (%2). Le fichier est laissé tel quel et rien n&apos;y est enregistré : ce que vous modifiez maintenant sera perdu à la fermeture de %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Let %1 read and write the file (its owner and permissions), then start %1 again.</source>
        <comment>Visualization::Popup::Text - What to do when a file may not be read; %1 the application</comment>
        <translation>Autorisez %1 à lire et écrire le fichier (propriétaire et permissions), puis redémarrez %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check its drive, then start %1 again.</source>
        <comment>Visualization::Popup::Text - What to do when a drive reports an error on reading; %1 the application</comment>
        <translation>Vérifiez le lecteur, puis redémarrez %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start %1 again once the file can be read.</source>
        <comment>Visualization::Popup::Text - What to do when a file could not be read; %1 the application</comment>
        <translation>Redémarrez %1 dès que le fichier peut être lu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is saved, but its folder could not be written to disk (%2): until the system writes it, a power cut may bring the file back as it was.</source>
        <comment>Visualization::Popup::Text - A file was saved, its folder not; %1 the file, %2 why</comment>
        <translation>%1 est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque (%2) : tant que le système ne l&apos;a pas écrit, une coupure de courant peut ramener le fichier à son état précédent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is damaged and could not be read. %2 uses the defaults in its place and leaves the file as it is; when it saves the file again, the damaged one is kept as %3.</source>
        <comment>Visualization::Popup::Text - A damaged file is left until it is saved; %1 the file, %2 the application, %3 the name it is kept under</comment>
        <translation>%1 est endommagé et n&apos;a pas pu être lu. %2 utilise les valeurs par défaut à sa place et laisse le fichier tel quel ; lorsqu&apos;il enregistrera à nouveau le fichier, le fichier endommagé sera conservé sous %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is damaged and could not be read in full. %2 uses what it could read and the defaults for the rest; the file as it was is kept as %3.</source>
        <comment>Visualization::Popup::Text - A damaged file was read in part and kept; %1 the file, %2 the application, %3 the name it is kept under</comment>
        <translation>%1 est endommagé et n&apos;a pas pu être lu entièrement. %2 utilise ce qu&apos;il a pu lire et les valeurs par défaut pour le reste ; le fichier tel qu&apos;il était est conservé sous %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be saved (%2).</source>
        <comment>Visualization::Popup::Text - A file the user chose could not be written; %1 the file, %2 why</comment>
        <translation>%1 n&apos;a pas pu être enregistré (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is damaged and could not be read in full, and it may not be written (%2). %3 uses what it could read and the defaults for the rest, and leaves the file as it is: what you change now is not saved to it.</source>
        <comment>Visualization::Popup::Text - A damaged file that may not be written; %1 the file, %2 why, %3 the application</comment>
        <translation>%1 est endommagé, n&apos;a pas pu être lu entièrement et ne peut pas être écrit (%2). %3 utilise ce qu&apos;il a pu lire et les valeurs par défaut pour le reste, et laisse le fichier tel quel : ce que vous modifiez maintenant n&apos;y est pas enregistré.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be read (%2). Nothing was imported: the project is as it was.</source>
        <comment>Visualization::Popup::Text - A file the user chose to import could not be read; %1 the file, %2 why</comment>
        <translation>Impossible de lire %1 (%2). Rien n&apos;a été importé : le projet est resté tel quel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Let %1 read the file (its owner and permissions), then import it again.</source>
        <comment>Visualization::Popup::Text - What to do when a file to import may not be read; %1 the application</comment>
        <translation>Autorisez %1 à lire le fichier (propriétaire et permissions), puis importez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An export of %1 is at most %2 MB: choose one.</source>
        <comment>Visualization::Popup::Text - What to do when a file to import is too large; %1 the application, %2 the largest size</comment>
        <translation>Une exportation de %1 fait au plus %2 Mo : choisissez-en une.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose a backup file of %1 and import it.</source>
        <comment>Visualization::Popup::Text - What to do when what was chosen to import is no file; %1 the application</comment>
        <translation>Choisissez un fichier de sauvegarde de %1 et importez-le.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check its drive, then import the file again.</source>
        <comment>Visualization::Popup::Text - What to do when a drive reports an error on reading a file to import</comment>
        <translation>Vérifiez le lecteur, puis importez à nouveau le fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import it again once the file can be read.</source>
        <comment>Visualization::Popup::Text - What to do when a file to import could not be read</comment>
        <translation>Importez-le à nouveau dès que le fichier peut être lu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is damaged and could not be read in full, and no copy of it could be kept (%2). %3 leaves the file as it is: what you change now is not saved to it.</source>
        <comment>Visualization::Popup::Text - A damaged file of which no copy could be kept; %1 the file, %2 why, %3 the application</comment>
        <translation>%1 est endommagé, n&apos;a pas pu être lu entièrement, et aucune copie n&apos;a pu en être conservée (%2). %3 laisse le fichier tel quel : ce que vous modifiez maintenant n&apos;y est pas enregistré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be saved (%2). It is left as it is, and changes are saved to it again once this is mended.</source>
        <comment>Visualization::Popup::Text - A file could not be saved; %1 the file, %2 why</comment>
        <translation>%1 n&apos;a pas pu être enregistré (%2). Le fichier est laissé tel quel, et les modifications y seront de nouveau enregistrées dès que le problème sera réglé.</translation>
    </message>
</context>
<context>
    <name>GuiFuncStore</name>
    <message>
        <location filename="../../../src/db/stores/GuiFuncStore.cpp" line="+57"/>
        <source>Outdoor temperature</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - Outdoor temperature</comment>
        <translation>Température extérieure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indoor temperature</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - Indoor temperature</comment>
        <translation>Température intérieure</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>STATUSBAR</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - BAOS Prefix for status bar outdoor temperature</comment>
        <translation>BARRE D&apos;ÉTAT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>STATUSBAR</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - BAOS Prefix for status bar intdoor temperature</comment>
        <translation>BARRE D&apos;ÉTAT</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <location filename="../../../src/utils/info/Info.cpp" line="+76"/>
        <source>All rights reserved.</source>
        <comment>Preferences::About::Label - Copyright notice after year and holder</comment>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>ItemModel</name>
    <message>
        <location filename="../../../src/db/datamodels/ItemModel.cpp" line="+246"/>
        <source>Not enough free object indexes available: only %1 available of requested %2, pool: %3</source>
        <comment>Visualization::Popup::Text - The remaining free BAOS object indexes are not enought to create the requested datapoints warning description</comment>
        <translation>Pas assez d&apos;index d&apos;objets libres : seulement %1 disponibles sur %2 demandés, pool : %3</translation>
    </message>
</context>
<context>
    <name>ItemPickerList</name>
    <message>
        <location filename="../../../src/db/datamodels/scenario/ItemPickerList.cpp" line="+118"/>
        <source>Elements</source>
        <comment>Visualization::Popup::Picker::Label - The name for the element section</comment>
        <translation>Éléments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences</source>
        <comment>Visualization::Popup::Picker::Label - The name for the sequence section</comment>
        <translation>Séquences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rules</source>
        <comment>Visualization::Popup::Picker::Label - The name for the rule section</comment>
        <translation>Règles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notifications</source>
        <comment>Visualization::Popup::Picker::Label - The name for the notification section</comment>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <location filename="../../../qml/main/NotificationCenter.qml" line="+111"/>
        <source>System</source>
        <comment>Visualization::Notifications::Button::Label - Filter by type &apos;SYSTEM&apos;</comment>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <comment>Visualization::Notifications::Button::Label - Filter by type &apos;USER&apos;</comment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <comment>Visualization::Notifications::Button::Label - Filter by notification type &apos;Error&apos;</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <comment>Visualization::Notifications::Button::Label - Filter by notification type &apos;Warning&apos;</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <comment>Visualization::Notifications::Button::Label - Filter by notification type &apos;Info&apos;</comment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <comment>Visualization::Notifications::Button::Label - Filter by notification type &apos;Information&apos;</comment>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unread</source>
        <comment>Visualization::Notifications::Button::Label - Filter by status &apos;unread&apos;</comment>
        <translation>Non lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <comment>Visualization::Notifications::Button::Label - Filter by status &apos;read&apos;</comment>
        <translation>Lus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark all as read</source>
        <comment>Visualization::Notifications::Button::Label - Mark all notifications as &apos;read&apos;</comment>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all</source>
        <comment>Visualization::Notifications::Button::Label - Delete all notifications</comment>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No notifications to display...</source>
        <comment>Visualization::Notifications::Label - No notifications to display hint label</comment>
        <translation>Aucune notification à afficher...</translation>
    </message>
</context>
<context>
    <name>OpmSelection</name>
    <message>
        <location filename="../../../qml/elements/shared/OpmSelection.qml" line="+19"/>
        <source>Operation mode</source>
        <comment>Visualization::ThermoOperationModeSelection::Label - Thermostat operation mode selection title</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
</context>
<context>
    <name>PAbout</name>
    <message>
        <location filename="../../../qml/prefstack/PAbout.qml" line="+25"/>
        <source>%1 - Info</source>
        <comment>Preferences::About::Title - About page title</comment>
        <translation>%1 - Infos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enable developer options</source>
        <comment>Preferences::About::PinLock::Title - Enable developer options</comment>
        <translation>Activer les options de développement</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Version</source>
        <comment>Preferences::About::Label - Version</comment>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ETS MODE</source>
        <comment>Preferences::About::Label - ETS mode</comment>
        <translation>MODE ETS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FREE MODE</source>
        <comment>Preferences::About::Label - Free mode</comment>
        <translation>MODE LIBRE</translation>
    </message>
</context>
<context>
    <name>PApp</name>
    <message>
        <location filename="../../../qml/prefstack/app/PApp.qml" line="+24"/>
        <source>Local App preferences</source>
        <comment>Preferences::App::Menu::Title - Local App preferences page title</comment>
        <translation>Préférences de l&apos;application locale</translation>
    </message>
    <message>
        <location line="+212"/>
        <location line="+104"/>
        <source>Disabled</source>
        <comment>Preferences::App::Menu::Entry::Selection - Demo mode disabled</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Language</source>
        <comment>Preferences::App::Menu::Entry::Title - Language</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Language</comment>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Design</source>
        <comment>Preferences::App::Menu::Entry::Title - Design</comment>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change design</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Design</comment>
        <translation>Changer de thème</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Grid layout</source>
        <comment>Preferences::App::Menu::Entry::Title - Grid layout</comment>
        <translation>Disposition en grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply a grid layout to the whole project</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Grid layout</comment>
        <translation>Appliquer une disposition en grille à tout le projet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Orientation</source>
        <comment>Preferences::App::Menu::Entry::Title - Orientation</comment>
        <translation>Orientation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set %1 orientation</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Orientation</comment>
        <translation>Définir l&apos;orientation de %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Autostart</source>
        <comment>Preferences::App::Menu::Entry::Title - Autostart</comment>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically start %1</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Autostart</comment>
        <translation>Démarrer %1 automatiquement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Log</source>
        <comment>Preferences::App::Menu::Entry::Title - Log</comment>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logging preferences</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Log</comment>
        <translation>Préférences de journalisation</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+15"/>
        <source>Demo mode</source>
        <comment>Preferences::App::Menu::Entry::Title - Demo mode</comment>
        <translation>Mode démo</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Enable demo mode</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Demo mode</comment>
        <translation>Activer le mode démo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Software update hint</source>
        <comment>Preferences::App::Menu::Entry::Title - Software update hint</comment>
        <translation>Avis de mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show software update hint at startup</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Software update hint</comment>
        <translation>Afficher l&apos;avis de mise à jour logicielle au démarrage</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Developer options</source>
        <comment>Preferences::App::Menu::Entry::Title - Developer options</comment>
        <translation>Options de développement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced options for developers</source>
        <comment>Preferences::App::Menu::Entry::Subtitle - Developer options</comment>
        <translation>Options avancées pour les développeurs</translation>
    </message>
</context>
<context>
    <name>PApp_Dev</name>
    <message>
        <location filename="../../../qml/prefstack/app/PApp_Dev.qml" line="+27"/>
        <source>Developer options</source>
        <comment>Preferences::App::Developer::Menu::Entry::Title - Developer options</comment>
        <translation>Options de développement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/disable developer options</source>
        <comment>Preferences::App::Developer::Menu::Entry::Subtitle - Developer options</comment>
        <translation>Activer/désactiver les options de développement</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cloud url</source>
        <comment>Preferences::App::Developer::Menu::Entry::Title - Cloud url</comment>
        <translation>URL du cloud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overwrite default cloud url</source>
        <comment>Preferences::App::Developer::Menu::Entry::Placeholder - Cloud url</comment>
        <translation>Remplacer l&apos;URL du cloud par défaut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Icons directory</source>
        <comment>Preferences::App::Developer::Menu::Entry::Title - Icons directory</comment>
        <translation>Dossier des icônes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select icons directory</source>
        <comment>Preferences::App::Developer::Menu::Entry::Subtitle - Icons directory</comment>
        <translation>Sélectionner le dossier des icônes</translation>
    </message>
</context>
<context>
    <name>PApp_DevIcons</name>
    <message>
        <location filename="../../../qml/prefstack/app/PApp_DevIcons.qml" line="+55"/>
        <source>Select icons directory</source>
        <comment>Preferences::App::Developer::Icons::Dialog::Title - Select icons directory</comment>
        <translation>Sélectionner le dossier des icônes</translation>
    </message>
</context>
<context>
    <name>PApp_Log</name>
    <message>
        <location filename="../../../qml/prefstack/app/PApp_Log.qml" line="+20"/>
        <source>Log</source>
        <comment>Preferences::App::Log::Menu::Title - Log header title</comment>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Enable logging</source>
        <comment>Preferences::App::Log::Menu::Entry::Title - Enable logging</comment>
        <translation>Activer la journalisation</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Log level</source>
        <comment>Preferences::App::Log::Menu::Entry::Title - Log level</comment>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select log level</source>
        <comment>Preferences::App::Log::Menu::Entry::Subtitle - Log level</comment>
        <translation>Sélectionner le niveau de journalisation</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Delete logs</source>
        <comment>Preferences::App::Log::Menu::Entry::Title - Delete logs</comment>
        <translation>Supprimer les journaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all log files</source>
        <comment>Preferences::App::Log::Menu::Entry::Subtitle - Delete logs</comment>
        <translation>Supprimer tous les fichiers journaux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you really want to delete all log files?</source>
        <comment>Preferences::App::Log::Popup::Text - Delete all log files confirmation</comment>
        <translation>Voulez-vous vraiment supprimer tous les fichiers journaux ?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Share</source>
        <comment>Preferences::App::Log::Menu::Entry::Title - Share</comment>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share log package</source>
        <comment>Preferences::App::Log::Menu::Entry::Subtitle - Share</comment>
        <translation>Partager le paquet de journaux</translation>
    </message>
</context>
<context>
    <name>PAstroclock</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/astroclock/PAstroclock.qml" line="+19"/>
        <source>Astronomical clock</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Title - Astronomical clock plugin title</comment>
        <translation>Horloge astronomique</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Settings</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Title - Settings menu</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical clock settings</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Subtitle - Settings menu</comment>
        <translation>Paramètres de l&apos;horloge astronomique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Title - Status menu</comment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical clock status</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Subtitle - Status menu</comment>
        <translation>État de l&apos;horloge astronomique</translation>
    </message>
</context>
<context>
    <name>PAstroclock_Pref</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/astroclock/PAstroclock_Pref.qml" line="+34"/>
        <source>Settings</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Title - Astronomical clock Settings title</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Invalid value!</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Invalid latitude value</comment>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid latitude value in the range -90 - 90</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Invalid latitude value description</comment>
        <translation>Veuillez saisir une latitude valide comprise entre -90 et 90</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid value!</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Invalid longitude value</comment>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid longitude value in the range -180 - 180</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Invalid longitude value description</comment>
        <translation>Veuillez saisir une longitude valide comprise entre -180 et 180</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Are you sure?</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Confirm astronomical clock disable</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will delete all existing astronomical clock tasks. Do you really want to proceed?</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Confirm astronomical clock disable</comment>
        <translation>Toutes les tâches existantes de l&apos;horloge astronomique seront supprimées. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enable astronomical clock</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Enable astronomical clock</comment>
        <translation>Activer l&apos;horloge astronomique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Position latitude</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Position latitude</comment>
        <translation>Position latitude</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter latitude (%1)</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::InputField::Placeholder - Position latitude</comment>
        <translation>Saisir la latitude (%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Position longitude</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Position longitude</comment>
        <translation>Position longitude</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter longitude (%1)</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::InputField::Placeholder - Position longitude</comment>
        <translation>Saisir la longitude (%1)</translation>
    </message>
</context>
<context>
    <name>PAstroclock_Status</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/astroclock/PAstroclock_Status.qml" line="+14"/>
        <source>hours</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Label - Unit &apos;hours&apos; for day length</comment>
        <translation>heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Label - Unit &apos;minutes&apos; for day length</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Status</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Title - Astronomical clock status title</comment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Sunrise</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Sunrise</comment>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sunset</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Sunset</comment>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day length</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Day length</comment>
        <translation>Durée du jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Latitude</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Position latitude</comment>
        <translation>Latitude</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Longitude</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Position longitude</comment>
        <translation>Longitude</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Azimuth</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Azimuth</comment>
        <translation>Azimut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Altitude</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Altitude</comment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Declination</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Declination</comment>
        <translation>Déclinaison</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Timezone</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Timezone</comment>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System timezone</source>
        <comment>Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Subtitle - Timezone</comment>
        <translation>Fuseau horaire du système</translation>
    </message>
</context>
<context>
    <name>PAuth</name>
    <message>
        <location filename="../../../qml/prefstack/config/auth/PAuth.qml" line="+14"/>
        <source>User management</source>
        <comment>Preferences::Configuration::Users::Title - User management title</comment>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Users</source>
        <comment>Preferences::Configuration::Users::Menu::Entry::Title - Users menu</comment>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage users</source>
        <comment>Preferences::Configuration::Users::Menu::Entry::Subtitle - Users menu</comment>
        <translation>Gérer les utilisateurs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission matrix</source>
        <comment>Preferences::Configuration::Users::Menu::Entry::Title - Permissions matrix menu</comment>
        <translation>Matrice des autorisations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manage user permissions</source>
        <comment>Preferences::Configuration::Users::Menu::Entry::Subtitle - Permissions matrix menu</comment>
        <translation>Gérer les autorisations des utilisateurs</translation>
    </message>
</context>
<context>
    <name>PAuth_Permissions</name>
    <message>
        <location filename="../../../qml/prefstack/config/auth/PAuth_Permissions.qml" line="+45"/>
        <source>Permissions</source>
        <comment>Preferences::Configuration::Users::Permissions::Title - Permissions matrix title</comment>
        <translation>Autorisations</translation>
    </message>
</context>
<context>
    <name>PAuth_User</name>
    <message>
        <location filename="../../../qml/prefstack/config/auth/PAuth_User.qml" line="+29"/>
        <source>User</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Title - User page header</comment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+77"/>
        <source>User not found!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - User deleted meanwhile</comment>
        <translation>Utilisateur introuvable !</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+77"/>
        <source>The user no longer exists</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - User deleted meanwhile description</comment>
        <translation>L&apos;utilisateur n&apos;existe plus</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Name required!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please configure a valid name</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - name required description</comment>
        <translation>Veuillez configurer un nom valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name already in use!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - Name already in use</comment>
        <translation>Nom déjà utilisé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter another name</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - Name already in use description</comment>
        <translation>Veuillez saisir un autre nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid PIN code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - Invalid PIN code</comment>
        <translation>Code PIN non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid PIN code with %1 to %2 digits</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - Invalid PIN code description</comment>
        <translation>Veuillez saisir un code PIN valide de %1 à %2 chiffres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PIN codes not matching!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN codes not matching</comment>
        <translation>Les codes PIN ne correspondent pas !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter identical PIN codes</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN codes not matching description</comment>
        <translation>Veuillez saisir des codes PIN identiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to create PIN hash code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - Failed to create PIN hash code</comment>
        <translation>Échec de la création du code de hachage du PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact the %1 support</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - Failed to create PIN hash code description</comment>
        <translation>Veuillez contacter le support %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PIN already in use!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN code already in use</comment>
        <translation>PIN déjà utilisé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter another PIN code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN code already in use description</comment>
        <translation>Veuillez saisir un autre code PIN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PIN code required!</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN code required</comment>
        <translation>Code PIN requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please configure a valid PIN code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN code required description</comment>
        <translation>Veuillez configurer un code PIN valide</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Name</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter name</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Name</comment>
        <translation>Saisir le nom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PIN code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Pin code</comment>
        <translation>Code PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter PIN code (Numbers 0-9 only)</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Pin code</comment>
        <translation>Saisir le code PIN (chiffres 0-9 uniquement)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Repeat PIN code</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Repeat pin code</comment>
        <translation>Répéter le code PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter PIN code again (Numbers 0-9 only)</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Repeat pin code</comment>
        <translation>Saisir à nouveau le code PIN (chiffres 0-9 uniquement)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permissions</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - permissions menu</comment>
        <translation>Autorisations</translation>
    </message>
</context>
<context>
    <name>PAuth_Users</name>
    <message>
        <location filename="../../../qml/prefstack/config/auth/PAuth_Users.qml" line="+18"/>
        <source>Users</source>
        <comment>Preferences::Configuration::Users::UsersList::Title - Users list title</comment>
        <translation>Utilisateurs</translation>
    </message>
</context>
<context>
    <name>PBaos_Userdata</name>
    <message>
        <location filename="../../../qml/prefstack/PBaos_Userdata.qml" line="+40"/>
        <source>Save user changes</source>
        <comment>Preferences::BaosUserdata::Title - Save user changes page title</comment>
        <translation>Enregistrer les modifications utilisateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure?</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Save question</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will save all personalization done and can&apos;t be undone. Do you really want to proceed?</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Save question</comment>
        <translation>Toutes les personnalisations effectuées seront enregistrées, sans retour possible. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure?</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Discard question</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalization will be discarded. Do you really want to proceed?</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Discard question</comment>
        <translation>Toutes les personnalisations seront abandonnées. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Timeout reached!</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Save timeout</comment>
        <translation>Délai dépassé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving data to KNX parameter memory timed out, please retry</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Save timeout</comment>
        <translation>Délai dépassé lors de l&apos;enregistrement dans la mémoire des paramètres KNX, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Timeout reached!</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Discard timeout</comment>
        <translation>Délai dépassé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard changes timed out, please retry</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Discard timeout</comment>
        <translation>Délai dépassé lors de l&apos;abandon des modifications, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard failed!</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Nothing to discard</comment>
        <translation>Échec de l&apos;abandon !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No changes available to be discarded</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Nothing to discard</comment>
        <translation>Aucune modification à abandonner</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Discard succeeded!</source>
        <comment>Preferences::BaosUserdata::Popup::Title - Discard done</comment>
        <translation>Abandon réussi !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All changes discarded successfully</source>
        <comment>Preferences::BaosUserdata::Popup::Text - Discard done</comment>
        <translation>Toutes les modifications ont été abandonnées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SAVE</source>
        <comment>Preferences::BaosUserdata::Entry::Title - Save user changes</comment>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DISCARD</source>
        <comment>Preferences::BaosUserdata::Entry::Title - Discard user changes</comment>
        <translation>ABANDONNER</translation>
    </message>
</context>
<context>
    <name>PCloud_Login</name>
    <message>
        <location filename="../../../qml/prefstack/config/cloud/PCloud_Login.qml" line="+37"/>
        <source>Connecting...</source>
        <comment>Preferences::Configuration::Cloud::Login::Label - Cloud connection status &apos;connecting&apos;</comment>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are connected!</source>
        <comment>Preferences::Configuration::Cloud::Login::Label - Cloud connection status &apos;connected&apos;</comment>
        <translation>Vous êtes connecté !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;html&gt;If you aren&apos;t registered yet, please register your account via &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/html&gt;</source>
        <comment>Preferences::Configuration::Cloud::Login::Label - Clount registration hint/link</comment>
        <translation>&lt;html&gt;Si vous n&apos;êtes pas encore inscrit, veuillez créer votre compte via &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cloud Login</source>
        <comment>Preferences::Configuration::Cloud::Login::Title - Cloud login title</comment>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Cloud already initialized</source>
        <comment>Preferences::Configuration::Cloud::Login::Dialog::Title - Re-initialize already initialized Cloud prompt</comment>
        <translation>Cloud déjà initialisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initialize Cloud connection again?</source>
        <comment>Preferences::Configuration::Cloud::Login::Dialog::Title - Re-initialize already initialized Cloud prompt description</comment>
        <translation>Réinitialiser la connexion au cloud ?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Missing username/e-mail</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Title - Missing username</comment>
        <translation>Nom d&apos;utilisateur/e-mail manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please provide a username or e-mail</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Missing username description</comment>
        <translation>Veuillez indiquer un nom d&apos;utilisateur ou un e-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing password</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Title - Missing password</comment>
        <translation>Mot de passe manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please provide a password</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Missing password description</comment>
        <translation>Veuillez indiquer un mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing device identification</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Title - Missing device identification</comment>
        <translation>Identification de l&apos;appareil manquante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter a device identification</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Missing device identification description</comment>
        <translation>Veuillez saisir une identification de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Cloud Login Success</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Title - Login successful</comment>
        <translation>Connexion au cloud réussie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are now all set up to use your device with the cloud!</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Login successful description</comment>
        <translation>Tout est prêt pour utiliser votre appareil avec le cloud !</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid credentials</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Invalid credentials description</comment>
        <translation>Identifiants non valides</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There was an error requesting your cloud token</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Invalid token information description</comment>
        <translation>Une erreur s&apos;est produite lors de la demande de votre jeton cloud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was an error while sending your login request</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Text - Unknown error description</comment>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi de votre demande de connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cloud Login Error</source>
        <comment>Preferences::Configuration::Cloud::Login::Popup::Title - Login failed</comment>
        <translation>Erreur de connexion au cloud</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Enabled</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Enable cloud services</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable cloud services</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Subtitle - Enable cloud services</comment>
        <translation>Activer les services cloud</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Username/e-mail</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Login username</comment>
        <translation>Nom d&apos;utilisateur/e-mail</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Login password</comment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Installation ID</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Device installation ID</comment>
        <translation>ID d&apos;installation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Device identification</source>
        <comment>Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Device identification</comment>
        <translation>Identification de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>PConfig</name>
    <message>
        <location filename="../../../qml/prefstack/config/PConfig.qml" line="+25"/>
        <source>Configuration</source>
        <comment>Preferences::Configuration::Menu::Title - Configuration page title</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Resources</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Resources</comment>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show current resources</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Resources</comment>
        <translation>Afficher les ressources actuelles</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visualisation</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Visualisation</comment>
        <translation>Visualisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize visualisation</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Visualisation</comment>
        <translation>Personnaliser la visualisation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Drivers</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Drivers</comment>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure drivers</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Drivers</comment>
        <translation>Configurer les pilotes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Datapoints</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Datapoints</comment>
        <translation>Points de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage datapoints</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Datapoints</comment>
        <translation>Gérer les points de données</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rules</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Rules</comment>
        <translation>Règles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage logical rules</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Rules</comment>
        <translation>Gérer les règles logiques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Notifications</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Notifications</comment>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage notification settings</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Notifications</comment>
        <translation>Gérer les paramètres de notification</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User management</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - User management</comment>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage users and permissions</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - User management</comment>
        <translation>Gérer les utilisateurs et les autorisations</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugins</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Plugins</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System functions</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Plugins</comment>
        <translation>Fonctions système</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cloud</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Cloud</comment>
        <translation>Cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage Cloud Settings</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Cloud</comment>
        <translation>Gérer les paramètres du cloud</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Export</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export/Import</source>
        <comment>Preferences::Configuration::Menu::Entry::Title - Export/Import</comment>
        <translation>Exporter/Importer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export configuration</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Export</comment>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export/Import configuration</source>
        <comment>Preferences::Configuration::Menu::Entry::Subtitle - Export/Import</comment>
        <translation>Exporter/importer la configuration</translation>
    </message>
</context>
<context>
    <name>PDatapoints</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/PDatapoints.qml" line="+14"/>
        <source>Datapoints</source>
        <comment>Preferences::Configuration::Datapoints::Menu::Title - Datapoints page title</comment>
        <translation>Points de données</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datapoint list</source>
        <comment>Preferences::Configuration::Datapoints::Menu::Entry::Title - Datapoint list</comment>
        <translation>Liste des points de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage datapoints</source>
        <comment>Preferences::Configuration::Datapoints::Menu::Entry::Subtitle - Datapoint list</comment>
        <translation>Gérer les points de données</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Manage Datapoints</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Title - Datapoint list title</comment>
        <translation>Gérer les points de données</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ETS-Import</source>
        <comment>Preferences::Configuration::Datapoints::Menu::Entry::Title - ETS import</comment>
        <translation>Import ETS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import KNX datapoints from ETS</source>
        <comment>Preferences::Configuration::Datapoints::Menu::Entry::Subtitle - ETS import</comment>
        <translation>Importer les points de données KNX depuis ETS</translation>
    </message>
</context>
<context>
    <name>PDateTime_Sync</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/date_time_synch/PDateTime_Sync.qml" line="+39"/>
        <source>Date/time synchronization</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Title - Date/time synchronization page title</comment>
        <translation>Synchronisation date/heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REMOVE</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Button - Remove datapoint link</comment>
        <translation>RETIRER</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Choose datapoint</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Selection - No datapoint chosen</comment>
        <translation>Choisir un point de données</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Mode</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::ModeSelection::Title - Synchronization mode</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Invalid value!</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Popup::Title - Invalid interval</comment>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. allowed time interval(s) &quot;%1&quot; min.</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Popup::Text - Invalid interval</comment>
        <translation>Intervalle(s) de temps max. autorisé(s) &quot;%1&quot; min.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Enable date/time synchronization</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Enable synchronization</comment>
        <translation>Activer la synchronisation date/heure</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Synchronization mode</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Synchronization mode</comment>
        <translation>Mode de synchronisation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time datapoint</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Time datapoint</comment>
        <translation>Point de données heure</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Date datapoint</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date datapoint</comment>
        <translation>Point de données date</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Date/time datapoint</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date/time datapoint</comment>
        <translation>Point de données date/heure</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Send time interval [min]</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Time interval</comment>
        <translation>Intervalle d&apos;envoi heure [min]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Time interval</comment>
        <translation>Saisir l&apos;intervalle en minutes (0=désactivé)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send date interval [min]</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date interval</comment>
        <translation>Intervalle d&apos;envoi date [min]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Date interval</comment>
        <translation>Saisir l&apos;intervalle en minutes (0=désactivé)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Send date-time interval [min]</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date-time interval</comment>
        <translation>Intervalle d&apos;envoi date-heure [min]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Date-time interval</comment>
        <translation>Saisir l&apos;intervalle en minutes (0=désactivé)</translation>
    </message>
</context>
<context>
    <name>PDesign</name>
    <message>
        <location filename="../../../qml/prefstack/config/visu/design/PDesign.qml" line="+43"/>
        <source>Design</source>
        <comment>Preferences::Configuration::Visualization::Design::Title - Design title</comment>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>grid mode</source>
        <comment>Preferences::Configuration::Visualization::Design::GridModeSelection::Title - Design grid mode selection title</comment>
        <translation>Mode grille</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Create new empty room</source>
        <comment>Preferences::Configuration::Visualization::Design::Label - Single room selection create new empty room</comment>
        <translation>Créer une nouvelle pièce vide</translation>
    </message>
    <message>
        <location line="+149"/>
        <location line="+23"/>
        <source>Fixed</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode &apos;fixed&apos;</comment>
        <translation>Fixe</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Fixed grid</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode &apos;fixed&apos;</comment>
        <translation>Grille fixe</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+16"/>
        <source>Dynamic</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode &apos;dynamic&apos;</comment>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Dynamic grid</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode &apos;dynamic&apos;</comment>
        <translation>Grille dynamique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Grid mode</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode info/selection</comment>
        <translation>Mode grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main layout grid mode</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode info/selection</comment>
        <translation>Mode grille de la disposition principale</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Grid layout</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Grid layout</comment>
        <translation>Disposition en grille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System pages and defaults</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Grid layout</comment>
        <translation>Pages système et valeurs par défaut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show date/time</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Show date/time</comment>
        <translation>Afficher date/heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show date/time information</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Show date/time</comment>
        <translation>Afficher les informations de date/heure</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Outdoor temperature</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable Outdoor temperature</comment>
        <translation>Température extérieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdoor temperature information</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable Outdoor temperature</comment>
        <translation>Informations de température extérieure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Indoor temperature</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable Indoor temperature</comment>
        <translation>Température intérieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indoor temperature information</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable Indoor temperature</comment>
        <translation>Informations de température intérieure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Single room</source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable single room mode</comment>
        <translation>Pièce unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable single room mode </source>
        <comment>Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable single room mode</comment>
        <translation>Activer le mode pièce unique </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Choose which room to use in single room mode (all other rooms will be deleted)</source>
        <comment>Preferences::Configuration::Visualization::Design::Dialog::Title - Select which room to use for single room mode title</comment>
        <translation>Choisissez la pièce à utiliser en mode pièce unique (toutes les autres pièces seront supprimées)</translation>
    </message>
</context>
<context>
    <name>PDesign_ElementsDesign</name>
    <message>
        <location filename="../../../qml/prefstack/config/visu/design/PDesign_ElementsDesign.qml" line="+108"/>
        <source>Default for new room</source>
        <comment>Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - New room default grid layout info/selection</comment>
        <translation>Par défaut pour nouvelle pièce</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plugins</source>
        <comment>Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Plugins grid layout info/selection</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Favorites</source>
        <comment>Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Favorites grid layout info/selection</comment>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Home</source>
        <comment>Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Home grid layout info/selection</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Single room</source>
        <comment>Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Single room grid layout info/selection</comment>
        <translation>Pièce unique</translation>
    </message>
</context>
<context>
    <name>PDesign_Guifunc</name>
    <message>
        <location filename="../../../qml/prefstack/config/visu/design/PDesign_Guifunc.qml" line="+27"/>
        <source>REMOVE</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Label - Remove link to linked datapoint</comment>
        <translation>RETIRER</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Enable</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Enable Outdoor temperature</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Enable Indoor temperature</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Datapoint</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Outdoor temperature datapoint selection</comment>
        <translation>Point de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datapoint</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Indoor temperature datapoint selection</comment>
        <translation>Point de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose</source>
        <comment>Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Selection - Datapoint selection placeholder</comment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>PDevice</name>
    <message>
        <location filename="../../../qml/prefstack/devices/PDevice.qml" line="+52"/>
        <source>Name required!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid name</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom valide</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Add device</source>
        <comment>Preferences::DevicesList::Device::Title - Add device title</comment>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Address required!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Address required</comment>
        <translation>Adresse requise !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid IP address or click on the magnifier icon to use the discovery</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Address required description</comment>
        <translation>Veuillez saisir une adresse IP valide ou cliquer sur l&apos;icône loupe pour utiliser la détection</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enter pairing code</source>
        <comment>Preferences::DevicesList::Device::PinInput::Title - Enter pairing code</comment>
        <translation>Saisir le code d&apos;appairage</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Pairing failed!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Pairing failed due to unsupported QR code</comment>
        <translation>Échec de l&apos;appairage !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported QR code, please retry</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Pairing failed due to unsupported QR code description</comment>
        <translation>Code QR non pris en charge, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Pairing Success!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Pairing success</comment>
        <translation>Appairage réussi !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully paired: </source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Pairing success description</comment>
        <translation>Appairé avec succès : </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device not in pairing mode!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Device not in pairing mode</comment>
        <translation>L&apos;appareil n&apos;est pas en mode d&apos;appairage !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please start the pairing procedure on your %1 and retry</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Device not in pairing mode description</comment>
        <translation>Veuillez lancer la procédure d&apos;appairage sur votre %1 et réessayer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pairing failed!</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Not possible to create device, due to Pairing failed description</comment>
        <translation>Échec de l&apos;appairage !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not possible to add devcie, retry</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Not possible to create device, due to Pairing failed description</comment>
        <translation>Impossible d&apos;ajouter l&apos;appareil, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pairing not possible!</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Pairing failed due to unsupported product software version</comment>
        <translation>Appairage impossible !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The version of %1 is not compatible, please update!</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Pairing failed due to unsupported product software version description</comment>
        <translation>La version de %1 n&apos;est pas compatible, veuillez mettre à jour !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timeout</source>
        <comment>Preferences::DevicesList::Device::Popup::Title - Send pairing code timeout</comment>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response from the device, please check device settings and network connection.</source>
        <comment>Preferences::DevicesList::Device::Popup::Text - Send pairing code timeout description</comment>
        <translation>Aucune réponse de l&apos;appareil, veuillez vérifier les paramètres de l&apos;appareil et la connexion réseau.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Unpair device %1 now?</source>
        <comment>Preferences::DevicesList::Device::Dialog::Title - Unpair device confirmation prompt</comment>
        <translation>Dissocier l&apos;appareil %1 maintenant ?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Connect over %1 cloud</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode &apos;CLOUD&apos;</comment>
        <translation>Se connecter via le cloud %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connect locally to %1 (local network only!)</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode &apos;local&apos;</comment>
        <translation>Se connecter localement à %1 (réseau local uniquement !)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter device name</source>
        <comment>Preferences::DevicesList::Device::Menu::InputField::Placeholder - Name</comment>
        <translation>Saisir le nom de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connection mode</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Connection mode info/selection</comment>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect locally or over cloud</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode info/selection</comment>
        <translation>Se connecter localement ou via le cloud</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connection mode</source>
        <comment>Preferences::DevicesList::Device::ConnectionModeSelection::Title - Connection mode selection title</comment>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Address</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter device address or use discovery</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::InputField::Placeholder - Address</comment>
        <translation>Saisir l&apos;adresse de l&apos;appareil ou utiliser la détection</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Serial number</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Serial number</comment>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Offline programming mode</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Enable offline programming mode</comment>
        <translation>Mode de programmation hors ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit configuration offline</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Enable offline programming mode</comment>
        <translation>Modifier la configuration hors ligne</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>KNX mode</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - KNX mode info/selection</comment>
        <translation>Mode KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX mode in use</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX mode info/selection</comment>
        <translation>Mode KNX utilisé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>KNX mode</source>
        <comment>Preferences::DevicesList::Device::KnxModeSelection::Title - KNX mode selection title</comment>
        <translation>Mode KNX</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Default device</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Enable device to be default device</comment>
        <translation>Appareil par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load this device at startup and connect</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Enable device to be default device</comment>
        <translation>Charger cet appareil au démarrage et se connecter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pair device</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Pair device</comment>
        <translation>Appairer l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to start pairing procedure</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Pair device</comment>
        <translation>Cliquer pour lancer la procédure d&apos;appairage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unpair device</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Title - Unpair device</comment>
        <translation>Dissocier l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to remove pairing data</source>
        <comment>Preferences::DevicesList::Device::Menu::Entry::Subtitle - Unpair device</comment>
        <translation>Cliquer pour supprimer les données d&apos;appairage</translation>
    </message>
</context>
<context>
    <name>PDevice_Scan</name>
    <message>
        <location filename="../../../qml/prefstack/devices/PDevice_Scan.qml" line="+20"/>
        <source>Devices</source>
        <comment>Preferences::DevicesList::Device::Scan::Title - Scan for devices title</comment>
        <translation>Appareils</translation>
    </message>
</context>
<context>
    <name>PDevices</name>
    <message>
        <location filename="../../../qml/prefstack/devices/PDevices.qml" line="+39"/>
        <source>Devices</source>
        <comment>Preferences::DevicesList::Title - Devices list title</comment>
        <translation>Appareils</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Delete device %1?</source>
        <comment>Preferences::DevicesList::Dialog::Title - Delete device confirmation prompt</comment>
        <translation>Supprimer l&apos;appareil %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its connection settings and all data kept for it on this computer are deleted too.</source>
        <comment>Preferences::DevicesList::Dialog::Text - Delete device confirmation prompt description</comment>
        <translation>Ses paramètres de connexion et toutes les données conservées pour lui sur cet ordinateur sont également supprimés.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device not paired!</source>
        <comment>Preferences::DevicesList::Popup::Title - Selected device is not paired</comment>
        <translation>Appareil non appairé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pair the device to connect, or switch to offline mode to edit offline</source>
        <comment>Preferences::DevicesList::Popup::Text - Selected device is not paired description</comment>
        <translation>Appairez l&apos;appareil pour vous connecter ou passez en mode hors ligne pour modifier hors ligne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Incomplete device information!</source>
        <comment>Preferences::DevicesList::Popup::Title - Incomplete device information</comment>
        <translation>Informations sur l&apos;appareil incomplètes !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot connect in local mode without hostname and without IP address; please redo pairing and retry</source>
        <comment>Preferences::DevicesList::Popup::Text - Incomplete device information, missing hostname/IP address description</comment>
        <translation>Connexion impossible en mode local sans nom d&apos;hôte ni adresse IP ; veuillez refaire l&apos;appairage et réessayer</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Serial</source>
        <comment>Preferences::DevicesList::Menu::Entry::Subtitle - Device serial number</comment>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>PDriver</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver.qml" line="+14"/>
        <source>Drivers</source>
        <comment>Preferences::Configuration::Drivers::Menu::Title - Drivers page title</comment>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KNX</source>
        <comment>Preferences::Configuration::Drivers::Menu::Entry::Title - KNX</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX driver configuration</source>
        <comment>Preferences::Configuration::Drivers::Menu::Entry::Subtitle - KNX</comment>
        <translation>Configuration du pilote KNX</translation>
    </message>
</context>
<context>
    <name>PDriver_Baos</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_Baos.qml" line="+31"/>
        <source>KNX driver</source>
        <comment>Preferences::Configuration::Drivers::Baos::Title - BAOS driver editor title</comment>
        <translation>Pilote KNX</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Driver not found!</source>
        <comment>Preferences::Configuration::Drivers::Baos::Popup::Title - Driver deleted meanwhile</comment>
        <translation>Pilote introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The driver was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::Configuration::Drivers::Baos::Popup::Text - Driver deleted meanwhile</comment>
        <translation>Le pilote a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid status read interval!</source>
        <comment>Preferences::Configuration::Drivers::Baos::Popup::Title - Invalid status read interval</comment>
        <translation>Intervalle de lecture d&apos;état non valide !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a value &gt;= %1ms</source>
        <comment>Preferences::Configuration::Drivers::Baos::Popup::Text - Invalid status read interval</comment>
        <translation>Saisir une valeur &gt;= %1ms</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Interface type</source>
        <comment>Preferences::Configuration::Drivers::Baos::Entry::Title - Interface type</comment>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Twisted pair (TP)</source>
        <comment>Preferences::Configuration::Drivers::Baos::Entry::Selection - Interface TP</comment>
        <translation>Paire torsadée (TP)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable startup read</source>
        <comment>Preferences::Configuration::Drivers::Baos::Entry::Title - Enable startup read</comment>
        <translation>Activer la lecture au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable reading all statuses on startup</source>
        <comment>Preferences::Configuration::Drivers::Baos::Entry::Subtitle - Enable startup read</comment>
        <translation>Activer la lecture de tous les états au démarrage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status read interval [ms]</source>
        <comment>Preferences::Configuration::Drivers::Baos::Entry::Title - Status read interval</comment>
        <translation>Intervalle de lecture d&apos;état [ms]</translation>
    </message>
</context>
<context>
    <name>PDriver_Info</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_Info.qml" line="+113"/>
        <source>Driver KNX status</source>
        <comment>Preferences::Configuration::Drivers::Status::Header - Driver status</comment>
        <translation>État du pilote KNX</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Status</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Enabled state</comment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ENABLED</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Selection - Driver enabled</comment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISABLED</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Selection - Driver disabled</comment>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Address</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Bus address</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Interface ID</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Interface ID</comment>
        <translation>ID d&apos;interface</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bus</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Bus connection</comment>
        <translation>Bus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading loop</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Reading loop</comment>
        <translation>Boucle de lecture</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Communication</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Communication</comment>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal error</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Selection - Internal error</comment>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programming mode</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Programming mode</comment>
        <translation>Mode de programmation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Downloading</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Downloading</comment>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Writing memory</source>
        <comment>Preferences::Configuration::Drivers::Status::Entry::Title - Writing memory</comment>
        <translation>Écriture mémoire</translation>
    </message>
</context>
<context>
    <name>PDriver_Knx</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_Knx.qml" line="+41"/>
        <source>KNX driver</source>
        <comment>Preferences::Configuration::Drivers::Knx::Title - KNX driver editor title</comment>
        <translation>Pilote KNX</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Twisted pair (TP)</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface TP</comment>
        <translation>Paire torsadée (TP)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP tunnelling</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface IP tunnelling</comment>
        <translation>Tunneling IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP routing</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface IP routing</comment>
        <translation>Routage IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose interface</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Selection - No interface chosen</comment>
        <translation>Choisir l&apos;interface</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Interface type</source>
        <comment>Preferences::Configuration::Drivers::Knx::InterfaceSelection::Title - Interface type</comment>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Driver not found!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Driver deleted meanwhile</comment>
        <translation>Pilote introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The driver was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Text - Driver deleted meanwhile</comment>
        <translation>Le pilote a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Max. allowed number of KNX TP drivers reached!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Too many TP drivers</comment>
        <translation>Nombre max. autorisé de pilotes KNX TP atteint !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max. 1 KNX TP driver can be configured</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Text - Too many TP drivers</comment>
        <translation>Max. 1 pilote KNX TP configurable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid physical address!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Invalid physical address</comment>
        <translation>Adresse physique non valide !</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undefined IP address!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Undefined IP address</comment>
        <translation>Adresse IP non définie !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not possible to save driver with invalid IP address</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Text - Undefined IP address</comment>
        <translation>Impossible d&apos;enregistrer le pilote avec une adresse IP non valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid status read interval!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Invalid status read interval</comment>
        <translation>Intervalle de lecture d&apos;état non valide !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a value &gt;= %1ms</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Text - Invalid status read interval</comment>
        <translation>Saisir une valeur &gt;= %1ms</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Max. allowed number of enabled KNX driver reached!</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Title - Too many enabled drivers</comment>
        <translation>Nombre max. autorisé de pilotes KNX activés atteint !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please disable another driver first or disable before saving</source>
        <comment>Preferences::Configuration::Drivers::Knx::Popup::Text - Too many enabled drivers</comment>
        <translation>Veuillez d&apos;abord désactiver un autre pilote ou désactiver avant d&apos;enregistrer</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Twisted pair (TP)</source>
        <comment>Preferences::Configuration::Drivers::Knx::InterfaceSelection::Entry::Title - TP</comment>
        <translation>Paire torsadée (TP)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP tunnelling</source>
        <comment>Preferences::Configuration::Drivers::Knx::InterfaceSelection::Entry::Title - IP tunnelling</comment>
        <translation>Tunneling IP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable driver</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Enable driver</comment>
        <translation>Activer le pilote</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Interface type</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Interface type</comment>
        <translation>Type d&apos;interface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scan for TP interface</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Scan for TP interfaces</comment>
        <translation>Rechercher une interface TP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan for IP interace</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Scan for IP interfaces</comment>
        <translation>Rechercher une interface IP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>physical address</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - TP physical address</comment>
        <translation>Adresse physique</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>IP address</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - IP tunnelling address</comment>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enable startup read</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Enable startup read</comment>
        <translation>Activer la lecture au démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable reading all statuses on startup</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Subtitle - Enable startup read</comment>
        <translation>Activer la lecture de tous les états au démarrage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status read interval [ms]</source>
        <comment>Preferences::Configuration::Drivers::Knx::Entry::Title - Status read interval</comment>
        <translation>Intervalle de lecture d&apos;état [ms]</translation>
    </message>
</context>
<context>
    <name>PDriver_List</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_List.qml" line="+94"/>
        <source>ATTENTION!</source>
        <comment>Preferences::Configuration::Drivers::List::Popup::Title - Delete driver confirmation</comment>
        <translation>ATTENTION !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting the driver will erease its reference from all datapoints.
Do you really want to delete the driver?</source>
        <comment>Preferences::Configuration::Drivers::List::Popup::Text - Delete driver confirmation</comment>
        <translation>La suppression du pilote effacera sa référence de tous les points de données.
Voulez-vous vraiment supprimer le pilote ?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drivers KNX</source>
        <comment>Preferences::Configuration::Drivers::List::Header - KNX buses</comment>
        <translation>Pilotes KNX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drivers KNX</source>
        <comment>Preferences::Configuration::Drivers::List::Header - KNX BAOS buses</comment>
        <translation>Pilotes KNX</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>ENABLED</source>
        <comment>Preferences::Configuration::Drivers::List::Entry::Selection - Driver enabled</comment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISABLED</source>
        <comment>Preferences::Configuration::Drivers::List::Entry::Selection - Driver disabled</comment>
        <translation>DÉSACTIVÉ</translation>
    </message>
</context>
<context>
    <name>PDriver_Scan</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_Scan.qml" line="+76"/>
        <source>TP interfaces</source>
        <comment>Preferences::Configuration::Drivers::Scan::Header - TP interfaces</comment>
        <translation>Interfaces TP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP interfaces</source>
        <comment>Preferences::Configuration::Drivers::Scan::Header - IP interfaces</comment>
        <translation>Interfaces IP</translation>
    </message>
</context>
<context>
    <name>PDriver_Selection</name>
    <message>
        <location filename="../../../qml/prefstack/config/driver/PDriver_Selection.qml" line="+41"/>
        <source>Driver</source>
        <comment>Preferences::Configuration::Drivers::Selection::Header - Driver selection</comment>
        <translation>Pilote</translation>
    </message>
</context>
<context>
    <name>PElement</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement.qml" line="+61"/>
        <location line="+224"/>
        <source>Add Element</source>
        <comment>Preferences::ElementsList::Element::Title - Add element</comment>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Element not found!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element deleted meanwhile</comment>
        <translation>Élément introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The element was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element deleted meanwhile description</comment>
        <translation>L&apos;élément a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please set a value in the range %1 - %2</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Value out of datapoint type range</comment>
        <translation>Veuillez définir une valeur comprise entre %1 et %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid datapoint type!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Invalid datapoint type</comment>
        <translation>Type de point de données non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a valid datapoint type in paramteres menu and retry</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Invalid datapoint type</comment>
        <translation>Sélectionnez un type de point de données valide dans le menu des paramètres et réessayez</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid value for parameter:</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Invalid parameter value</comment>
        <translation>Valeur non valide pour le paramètre :</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+11"/>
        <source>Element type is required!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element type required</comment>
        <translation>Type d&apos;élément requis !</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Please choose the element type</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element type required</comment>
        <translation>Veuillez choisir le type d&apos;élément</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Element name is required!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element name required</comment>
        <translation>Nom d&apos;élément requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a name for the element</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element name required</comment>
        <translation>Veuillez saisir un nom pour l&apos;élément</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Parameter &quot;type&quot; is required!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Parameter type required</comment>
        <translation>Paramètre &quot;type&quot; requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a type in parameter menu</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Parameter type required</comment>
        <translation>Veuillez choisir un type dans le menu des paramètres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid value for KNX scene!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Invalid KNX scene number</comment>
        <translation>Valeur non valide pour la scène KNX !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please set a valid value 0-63</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Invalid KNX scene number</comment>
        <translation>Veuillez définir une valeur valide 0-63</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset step</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat offset step</comment>
        <translation>Pas de décalage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Offset max. value</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat offset max value</comment>
        <translation>Valeur max. du décalage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setpoint max. value</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat setpoint max value</comment>
        <translation>Valeur max. de consigne</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Min. value out of range!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Min value out of range</comment>
        <translation>Valeur min. hors plage !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Max. value out of range!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Max value out of range</comment>
        <translation>Valeur max. hors plage !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Max. value</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Custom slider max value</comment>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid tick step value!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Invalid tick step</comment>
        <translation>Pas de graduation non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. supported tick count (100) exceeded, please set a larger value</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Invalid tick step</comment>
        <translation>Nombre max. de graduations pris en charge (100) dépassé, veuillez définir une valeur plus grande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid value step!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Invalid value step</comment>
        <translation>Pas de valeur non valide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please set a value within value range %1 - %2</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Invalid value step</comment>
        <translation>Veuillez définir une valeur dans la plage %1 - %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Pressed value out of range!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Pressed value out of range</comment>
        <translation>Valeur à l&apos;appui hors plage !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Released value out of range!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Released value out of range</comment>
        <translation>Valeur au relâchement hors plage !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No action defined!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - No action defined</comment>
        <translation>Aucune action définie !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define a valid value for pressed and/or released action</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - No action defined</comment>
        <translation>Définissez une valeur valide pour l&apos;action à l&apos;appui et/ou au relâchement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Limit reached!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Limit reached</comment>
        <translation>Limite atteinte !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. %1 elements of type %2 allowed</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Limit reached</comment>
        <translation>Max. %1 éléments de type %2 autorisés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tunable white step</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Tunable white step</comment>
        <translation>Pas Tunable White</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tunable white max. value</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Tunable white max value</comment>
        <translation>Valeur max. Tunable White</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+49"/>
        <source>Type</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Type</comment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose type</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Selection - Choose type</comment>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter element name</source>
        <comment>Preferences::ElementsList::Element::Menu::InputField::Placeholder - Name</comment>
        <translation>Saisir le nom de l&apos;élément</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Description</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Description</comment>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter description</source>
        <comment>Preferences::ElementsList::Element::Menu::InputField::Placeholder - Description</comment>
        <translation>Saisir une description</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Parameter</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Functions</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Functions</comment>
        <translation>Fonctions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Generic</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Generic</comment>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lock</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Lock</comment>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Presence simulation</source>
        <comment>Preferences::ElementsList::Element::Menu::Entry::Title - Presence simulation</comment>
        <translation>Simulation de présence</translation>
    </message>
</context>
<context>
    <name>PElement_Auth</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement_Auth.qml" line="+42"/>
        <source>Override default permissions</source>
        <comment>Preferences::ElementsList::Element::Auth::Menu::Entry::Title - Override default permissions</comment>
        <translation>Remplacer les autorisations par défaut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permissions</source>
        <comment>Preferences::ElementsList::Element::Auth::Menu::Entry::Title - Permissions</comment>
        <translation>Autorisations</translation>
    </message>
</context>
<context>
    <name>PElement_Functions</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement_Functions.qml" line="+30"/>
        <source>REMOVE</source>
        <comment>Preferences::ElementsList::Element::Functions::Label - Remove link to linked datapoint</comment>
        <translation>RETIRER</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No datapoint linked</source>
        <comment>Preferences::ElementsList::Element::Functions::Label - No datapoint linked</comment>
        <translation>Aucun point de données lié</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Element not found!</source>
        <comment>Preferences::ElementsList::Element::Popup::Title - Element deleted meanwhile</comment>
        <translation>Élément introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The element was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::ElementsList::Element::Popup::Text - Element deleted meanwhile description</comment>
        <translation>L&apos;élément a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+25"/>
        <source>Functions</source>
        <comment>Preferences::ElementsList::Element::Functions::Title - Functions</comment>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>PElement_Generic</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement_Generic.qml" line="+61"/>
        <source>Permissions</source>
        <comment>Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Permissions</comment>
        <translation>Autorisations</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Visible</source>
        <comment>Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Visible</comment>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable scheduling</source>
        <comment>Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Enable scheduling</comment>
        <translation>Activer la programmation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable sequences</source>
        <comment>Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Enable sequences</comment>
        <translation>Activer les séquences</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status only mode</source>
        <comment>Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Status only mode</comment>
        <translation>Mode état uniquement</translation>
    </message>
</context>
<context>
    <name>PElement_Lock</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement_Lock.qml" line="+20"/>
        <source>locked</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Label - Element locked</comment>
        <translation>verrouillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unlocked</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Label - Element unlocked</comment>
        <translation>déverrouillé</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Enable lock</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Enable lock</comment>
        <translation>Activer le verrouillage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invert lock value</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Invert lock value</comment>
        <translation>Inverser la valeur de verrouillage</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Lock behaviour</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Lock behaviour</comment>
        <translation>Comportement du verrouillage</translation>
    </message>
</context>
<context>
    <name>PElement_LockBehaviour</name>
    <message>
        <location filename="../../../qml/prefstack/elements/PElement_LockBehaviour.qml" line="+39"/>
        <source>No Action</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Label - No action when locked</comment>
        <translation>Aucune action</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lock behaviour</source>
        <comment>Preferences::ElementsList::Element::Lock UI::Title - Lock behaviour</comment>
        <translation>Comportement du verrouillage</translation>
    </message>
</context>
<context>
    <name>PElement_Param00</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param00.qml" line="+14"/>
        <source>Control type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Control type</comment>
        <translation>Type de commande</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invert value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Invert value</comment>
        <translation>Inverser la valeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invert colourization</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Invert colourization</comment>
        <translation>Inverser la coloration</translation>
    </message>
</context>
<context>
    <name>PElement_Param02</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param02.qml" line="+34"/>
        <source>Red, green, blue</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode separate red green blue</comment>
        <translation>Rouge, vert, bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Separate datapoints</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode separate datapoints</comment>
        <translation>Points de données séparés</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>RGB</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one RGB datapoint</comment>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>One datapoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode one datapoint</comment>
        <translation>Un point de données</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>RGBW</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one RGBW datapoint</comment>
        <translation>RGBW</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hue, saturation, value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode separate hue saturation value</comment>
        <translation>Teinte, saturation, valeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HSV</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one HSV datapoint</comment>
        <translation>HSV</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HSVW</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one HSVW datapoint</comment>
        <translation>HSVW</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Standard</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Datapoint value range standard</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interpreted</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Datapoint value range interpreted</comment>
        <translation>Interprété</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable white colour</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Enable white colour</comment>
        <translation>Activer le blanc</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable dimming</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Enable dimming</comment>
        <translation>Activer la variation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color datapoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Color datapoint</comment>
        <translation>Point de données couleur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Datapoint value range</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Datapoint value range</comment>
        <translation>Plage de valeurs du point de données</translation>
    </message>
</context>
<context>
    <name>PElement_Param03</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param03.qml" line="+13"/>
        <source>Control type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementShutter::Menu::Entry::Title - Control type</comment>
        <translation>Type de commande</translation>
    </message>
</context>
<context>
    <name>PElement_Param05</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param05.qml" line="+36"/>
        <source>Heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Selection - Heating</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heating and cooling</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Selection - Heating and cooling</comment>
        <translation>Chauffage et refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Operation mode</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Operation mode</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable Operation mode bits</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable Operation mode bits</comment>
        <translation>Activer les bits de mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fan type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Fan type</comment>
        <translation>Type de ventilateur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invert fan auto/man</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Invert fan auto/man</comment>
        <translation>Inverser ventilateur auto/man</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Heating/Cooling function</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Heating/Cooling function</comment>
        <translation>Fonction chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invert cooling/heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Invert cooling/heating</comment>
        <translation>Inverser refroidissement/chauffage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable setpoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable setpoint</comment>
        <translation>Activer la consigne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setpoint min. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Setpoint min. value</comment>
        <translation>Valeur min. de consigne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Setpoint max. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Setpoint max. value</comment>
        <translation>Valeur max. de consigne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shared setpoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Shared setpoint</comment>
        <translation>Consigne partagée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable humidity</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable humidity</comment>
        <translation>Activer l&apos;humidité</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable eff. setpoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable eff. setpoint</comment>
        <translation>Activer la consigne eff.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable heating/cooling status icon</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable heating/cooling status icon</comment>
        <translation>Activer l&apos;icône d&apos;état chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable heating/cooling switch button</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable heating/cooling switch button</comment>
        <translation>Activer le bouton de commutation chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable setpoint offset</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable setpoint offset</comment>
        <translation>Activer le décalage de consigne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Offset step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset step</comment>
        <translation>Pas de décalage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Offset min. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset min. value</comment>
        <translation>Valeur min. du décalage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Offset max. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset max. value</comment>
        <translation>Valeur max. du décalage</translation>
    </message>
</context>
<context>
    <name>PElement_Param06</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param06.qml" line="+16"/>
        <source>Invert play/pause</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Invert play/pause</comment>
        <translation>Inverser lecture/pause</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable volume control</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable volume control</comment>
        <translation>Activer le réglage du volume</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable previous/next controls</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable previous/next controls</comment>
        <translation>Activer les commandes précédent/suivant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;Previous&quot; value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Previous value</comment>
        <translation>Valeur &quot;Précédent&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;Next&quot; value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Next value</comment>
        <translation>Valeur &quot;Suivant&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable track information</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable track information</comment>
        <translation>Activer les informations de piste</translation>
    </message>
</context>
<context>
    <name>PElement_Param07</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param07.qml" line="+39"/>
        <source>All</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls all</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only slider</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls only slider</comment>
        <translation>Curseur uniquement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only Value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls only value</comment>
        <translation>Valeur uniquement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Datapoint type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Datapoint type</comment>
        <translation>Type de point de données</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Icon</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Icon</comment>
        <translation>Icône</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Controls</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Controls</comment>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unit</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Unit</comment>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter unit</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::InputField::Placeholder - Unit</comment>
        <translation>Saisir l&apos;unité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decimals</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Decimals</comment>
        <translation>Décimales</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Label min.</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Label min</comment>
        <translation>Libellé min.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <source>Enter label</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::InputField::Placeholder - Label</comment>
        <translation>Saisir le libellé</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Label max.</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Label max</comment>
        <translation>Libellé max.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Min. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Min value</comment>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Max. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Max value</comment>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tick step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Tick step</comment>
        <translation>Pas des graduations</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Value step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Value step</comment>
        <translation>Pas de valeur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Choose datapoint type</comment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>PElement_Param08</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param08.qml" line="+17"/>
        <source>Stoppable</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Stoppable</comment>
        <translation>Interruptible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable sequence button</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Enable sequence button</comment>
        <translation>Activer le bouton de séquence</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable learning</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Enable learning</comment>
        <translation>Activer l&apos;apprentissage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scene number</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Scene number</comment>
        <translation>Numéro de scène</translation>
    </message>
</context>
<context>
    <name>PElement_Param09</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param09.qml" line="+15"/>
        <source>Control type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Control type</comment>
        <translation>Type de commande</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Up/down slider control</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Up/down slider control</comment>
        <translation>Commande par curseur montée/descente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lamellae slider control</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Lamellae slider control</comment>
        <translation>Commande par curseur des lamelles</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lamellae step control</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Lamellae step control</comment>
        <translation>Commande pas à pas des lamelles</translation>
    </message>
</context>
<context>
    <name>PElement_Param13</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param13.qml" line="+34"/>
        <source>Choose</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Choose datapoint type</comment>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Datapoint type</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Datapoint type</comment>
        <translation>Type de point de données</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Icon</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Icon</comment>
        <translation>Icône</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value when pressed</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Value when pressed</comment>
        <translation>Valeur à l&apos;appui</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <source>Enter value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::InputField::Placeholder - Value</comment>
        <translation>Saisir la valeur</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Value when released</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Value when released</comment>
        <translation>Valeur au relâchement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Label</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Label</comment>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter label</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::InputField::Placeholder - Label</comment>
        <translation>Saisir le libellé</translation>
    </message>
</context>
<context>
    <name>PElement_Param17</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param17.qml" line="+34"/>
        <source>Heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Selection - Heating</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heating and cooling</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Selection - Heating and cooling</comment>
        <translation>Chauffage et refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Operation mode</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Operation mode</comment>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Heating/Cooling function</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Heating/Cooling function</comment>
        <translation>Fonction chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hysteresis</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Hysteresis</comment>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setpoint min. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint min. value</comment>
        <translation>Valeur min. de consigne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Setpoint max. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint max. value</comment>
        <translation>Valeur max. de consigne</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+11"/>
        <source>Setpoint offset %1</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint offset</comment>
        <translation>Décalage de consigne %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enable eff. setpoint</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable eff. setpoint</comment>
        <translation>Activer la consigne eff.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable heating/cooling status icon</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable heating/cooling status icon</comment>
        <translation>Activer l&apos;icône d&apos;état chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enable heating/cooling switch button</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable heating/cooling switch button</comment>
        <translation>Activer le bouton de commutation chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Antifreeze</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Antifreeze</comment>
        <translation>Hors-gel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Overheat protection</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Overheat protection</comment>
        <translation>Protection contre la surchauffe</translation>
    </message>
</context>
<context>
    <name>PElement_Param18</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param18.qml" line="+15"/>
        <source>Enable background</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Enable background</comment>
        <translation>Activer l&apos;arrière-plan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable title</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Enable title</comment>
        <translation>Activer le titre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show on %1 only</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Show on product only</comment>
        <translation>Afficher uniquement sur %1</translation>
    </message>
</context>
<context>
    <name>PElement_Param20</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_Param20.qml" line="+17"/>
        <source>Enable dimming</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Enable dimming</comment>
        <translation>Activer la variation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Colour temperature min. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature min value</comment>
        <translation>Valeur min. de température de couleur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Colour temperature max. value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature max value</comment>
        <translation>Valeur max. de température de couleur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Colour temperature tick step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature tick step</comment>
        <translation>Pas des graduations de température de couleur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Colour temperature value step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature value step</comment>
        <translation>Pas de valeur de température de couleur</translation>
    </message>
</context>
<context>
    <name>PElement_ParamBase</name>
    <message>
        <location filename="../../../qml/prefstack/elements/parameters/PElement_ParamBase.qml" line="+99"/>
        <source>Parameter</source>
        <comment>Preferences::ElementsList::Element::Parameter::Title - Parameter</comment>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>PEtsImport</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport.qml" line="+18"/>
        <source>Choose driver</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::State - No KNX driver chosen</comment>
        <translation>Choisir le pilote</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ETS Import</source>
        <comment>Preferences::Datapoints::EtsImport::Title - ETS import page title</comment>
        <translation>Import ETS</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Select file</source>
        <comment>Preferences::Datapoints::EtsImport::Dialog::Title - Select ETS export file</comment>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>File selection required!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - No file selected</comment>
        <translation>Sélection de fichier requise !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - No file selected</comment>
        <translation>Veuillez sélectionner un fichier OPC-Export valide exporté depuis ETS (*.esf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Driver required!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - No driver selected</comment>
        <translation>Pilote requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid KNX driver</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - No driver selected</comment>
        <translation>Veuillez sélectionner un pilote KNX valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import file not found!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - Import file not found</comment>
        <translation>Fichier d&apos;import introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected import file not found, please select a valid import file</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - Import file not found</comment>
        <translation>Fichier d&apos;import sélectionné introuvable, veuillez sélectionner un fichier d&apos;import valide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select ETS OPC-Export file</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Title - Select export file</comment>
        <translation>Sélectionner le fichier OPC-Export ETS</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>KNX driver</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Title - KNX driver</comment>
        <translation>Pilote KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX driver to apply</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - KNX driver</comment>
        <translation>Pilote KNX à appliquer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Options</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Title - Options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import options</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - Options</comment>
        <translation>Options d&apos;import</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import rules</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Title - Import rules</comment>
        <translation>Règles d&apos;import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup import automatism</source>
        <comment>Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - Import rules</comment>
        <translation>Configurer l&apos;automatisme d&apos;import</translation>
    </message>
</context>
<context>
    <name>PEtsImport_Options</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport_Options.qml" line="+17"/>
        <source>Options</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Header - Import options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Delete existing</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Title - Delete existing</comment>
        <translation>Supprimer l&apos;existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all existing datapoints</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Delete existing</comment>
        <translation>Supprimer tous les points de données existants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Append new</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Title - Append new</comment>
        <translation>Ajouter les nouveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Append new datapoints</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Append new</comment>
        <translation>Ajouter les nouveaux points de données</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update existing</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Title - Update existing</comment>
        <translation>Mettre à jour l&apos;existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update existing datapoints</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Update existing</comment>
        <translation>Mettre à jour les points de données existants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove missing</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Title - Remove missing</comment>
        <translation>Supprimer les manquants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove existing datapoints missing in import file</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Remove missing</comment>
        <translation>Supprimer les points de données existants absents du fichier d&apos;import</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply import rules</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Title - Apply import rules</comment>
        <translation>Appliquer les règles d&apos;import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/Disable import rules</source>
        <comment>Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Apply import rules</comment>
        <translation>Activer/Désactiver les règles d&apos;import</translation>
    </message>
</context>
<context>
    <name>PEtsImport_Rule</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport_Rule.qml" line="+18"/>
        <source>Rule</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Header - Import rule</comment>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>New rule</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Title - New rule</comment>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Command and/or feedback input required!</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Popup::Title - Keyword required</comment>
        <translation>Saisie de commande et/ou de retour d&apos;état requise !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter keyword for command and/or feedback</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Popup::Text - Keyword required</comment>
        <translation>Veuillez saisir un mot-clé pour la commande et/ou le retour d&apos;état</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Name</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter rule name</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Name</comment>
        <translation>Saisir le nom de la règle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Title - Type</comment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Command keyword</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Title - Command keyword</comment>
        <translation>Mot-clé de commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter keyword for commanding address</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Command keyword</comment>
        <translation>Saisir le mot-clé pour l&apos;adresse de commande</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Feedback keyword</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Title - Feedback keyword</comment>
        <translation>Mot-clé de retour d&apos;état</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter keyword for feedback address</source>
        <comment>Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Feedback keyword</comment>
        <translation>Saisir le mot-clé pour l&apos;adresse de retour d&apos;état</translation>
    </message>
</context>
<context>
    <name>PEtsImport_Rules</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport_Rules.qml" line="+14"/>
        <source>Rules</source>
        <comment>Preferences::Datapoints::EtsImport::Rules::Header - Import rules</comment>
        <translation>Règles</translation>
    </message>
</context>
<context>
    <name>PEtsImport_S1</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport_S1.qml" line="+22"/>
        <source>processing</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::State - Task running</comment>
        <translation>en cours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tasks</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Header - Tasks</comment>
        <translation>Tâches</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Remove BAOS datapoints?</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - Remove BAOS datapoints</comment>
        <translation>Supprimer les points de données BAOS ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The panel holds %1 datapoints of the KNX BAOS driver (clock, presence simulation, temperatures, smart buttons). Remove them as well?</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - Remove BAOS datapoints</comment>
        <translation>Le panneau contient %1 points de données du pilote KNX BAOS (horloge, simulation de présence, températures, boutons intelligents). Les supprimer également ?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Do you really want to abort?</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - Abort import</comment>
        <translation>Voulez-vous vraiment annuler ?</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Finalizing timed out!</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Title - Finalizing timed out</comment>
        <translation>Délai de finalisation dépassé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizing import timed out, please retry</source>
        <comment>Preferences::Datapoints::EtsImport::Popup::Text - Finalizing timed out</comment>
        <translation>Délai dépassé lors de la finalisation de l&apos;import, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete existing</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Delete existing</comment>
        <translation>Supprimer l&apos;existant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Append new</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Append new</comment>
        <translation>Ajouter les nouveaux</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update existing</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Update existing</comment>
        <translation>Mettre à jour l&apos;existant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove missing</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Remove missing</comment>
        <translation>Supprimer les manquants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply import rules</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Apply import rules</comment>
        <translation>Appliquer les règles d&apos;import</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Finalize</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Finalize</comment>
        <translation>Finaliser</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File layout uncertain</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - The lines of the export file do not tell which field holds the group address</comment>
        <translation>Structure du fichier incertaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Names read from the group path, group addresses from the second field</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Subtitle - How an export file of uncertain layout was read</comment>
        <translation>Noms lus dans le chemin de groupe, adresses de groupe dans le deuxième champ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lines skipped</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Lines of the export file without a valid group address</comment>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reading file</source>
        <comment>Preferences::Datapoints::EtsImport::Process::Entry::Title - Reading the export file</comment>
        <translation>Lecture du fichier</translation>
    </message>
</context>
<context>
    <name>PEtsImport_S2</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/ets_import/PEtsImport_S2.qml" line="+20"/>
        <source>Choose datapoint type</source>
        <comment>Preferences::Datapoints::EtsImport::Types::Header - Choose datapoint type</comment>
        <translation>Choisir le type de point de données</translation>
    </message>
</context>
<context>
    <name>PExportImport</name>
    <message>
        <location filename="../../../qml/prefstack/config/export_import/PExportImport.qml" line="+38"/>
        <source>Export</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Title - Export</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export configuration</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Export</comment>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Title - Import</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import configuration</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Import</comment>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Title - Reset</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset configuration</source>
        <comment>Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Reset</comment>
        <translation>Réinitialiser la configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export/import configuration</source>
        <comment>Preferences::Configuration::Exportimport::Title::Subtitle - Export/import configuration</comment>
        <translation>Exporter/importer la configuration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt import file</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>File type %1 is not supported. Please use a supported file type: %2</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to import file type not supported description</comment>
        <translation>Le type de fichier %1 n&apos;est pas pris en charge. Veuillez utiliser un type de fichier pris en charge : %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Save file</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Title - Save file</comment>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select file</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Title - Select import file</comment>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure?</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Title - Really reset database confirmation prompt</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete all content of the database and reset the physical address of this device; this action can&apos;t be undone. Do you really want to proceed?</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Text - Really reset database and physical address confirmation prompt description</comment>
        <translation>Tout le contenu de la base de données sera supprimé et l&apos;adresse physique de cet appareil réinitialisée ; cette action est irréversible. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This will delete all content of the database and can&apos;t be undone. Do you really want to proceed?</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Text - Really reset database confirmation prompt description</comment>
        <translation>Tout le contenu de la base de données sera supprimé et cette action est irréversible. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>File not found!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - File not found</comment>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file could not be found</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - File not found description</comment>
        <translation>Le fichier sélectionné est introuvable</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to import file type not supported</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Export failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup database creation failed</comment>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed creating database.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup database creation failed description</comment>
        <translation>Échec de la création de la base de données.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt versioning sector (BAOS)</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt versioning section.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt versioning sector (BAOS) description</comment>
        <translation>Section de version corrompue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corrupt import file.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt import file description</comment>
        <translation>Fichier d&apos;importation corrompu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt schedule sector (BAOS)</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt schedule section.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt schedule sector (BAOS) description</comment>
        <translation>Section de programmation corrompue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt sequence sector (BAOS)</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt sequence section.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt sequence sector (BAOS) description</comment>
        <translation>Section de séquences corrompue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import failed!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt ets information sector (BAOS)</comment>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt ets information section.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt ets information sector (BAOS) description</comment>
        <translation>Section d&apos;informations ETS corrompue.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main database export exceeds the maximum size of %1KByte; please reduce size by removing elements before downloading.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Database critical size description</comment>
        <translation>L&apos;exportation de la base de données principale dépasse la taille maximale de %1KByte ; veuillez réduire la taille en supprimant des éléments avant le téléchargement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scheduler export exceeds the maximum size of %1KByte; please reduce size by reducing schedulers before downloading.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Scheduler critical size description</comment>
        <translation>L&apos;exportation des programmations dépasse la taille maximale de %1KByte ; veuillez réduire la taille en réduisant les programmations avant le téléchargement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sequences export exceeds the maximum size of %1KByte; please reduce size by reducing sequences before downloading.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Sequences critical size description</comment>
        <translation>L&apos;exportation des séquences dépasse la taille maximale de %1KByte ; veuillez réduire la taille en réduisant les séquences avant le téléchargement.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Critical file size!</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Title - Export file critical file size</comment>
        <translation>Taille de fichier critique !</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sofware Update</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Title - Export update hint</comment>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Software Update instructions</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Label - Export update hint link text</comment>
        <translation>Instructions de mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show software update hint again</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Switch::Label - Export update hint do not show again switch</comment>
        <translation>Afficher à nouveau l&apos;indication de mise à jour logicielle</translation>
    </message>
</context>
<context>
    <name>PICDate</name>
    <message>
        <location filename="../../../qml/controls/picker/PICDate.qml" line="+8"/>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>PICDateFromTo</name>
    <message>
        <location filename="../../../qml/controls/picker/PICDateFromTo.qml" line="+13"/>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Until:</source>
        <translation>Jusqu&apos;au :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
</context>
<context>
    <name>PICItem</name>
    <message>
        <location filename="../../../qml/controls/picker/PICItem.qml" line="+88"/>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>PINBox</name>
    <message>
        <location filename="../../../qml/controls/pin/PINBox.qml" line="+16"/>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
</context>
<context>
    <name>PItem</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItem.qml" line="+47"/>
        <source>Datapoint not found!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Datapoint deleted meanwhile</comment>
        <translation>Point de données introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The datapoint was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Datapoint deleted meanwhile</comment>
        <translation>Le point de données a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add datapoint</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Datapoint::Title - Add new datapoint title</comment>
        <translation>Ajouter un point de données</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Datapoint name is required!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Name required</comment>
        <translation>Nom du point de données requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a name for the datapoint</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Name required</comment>
        <translation>Veuillez saisir un nom pour le point de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Driver selection required!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Driver required</comment>
        <translation>Sélection du pilote requise !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a driver</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Driver required</comment>
        <translation>Veuillez sélectionner un pilote</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datapoint type required!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Datapoint type required</comment>
        <translation>Type de point de données requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a datapoint type</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Datapoint type required</comment>
        <translation>Veuillez sélectionner un type de point de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command or status required!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Address required</comment>
        <translation>Commande ou état requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid command or/and status definition</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Address required</comment>
        <translation>Veuillez saisir une définition de commande et/ou d&apos;état valide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Command address invalid!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Command address invalid</comment>
        <translation>Adresse de commande invalide !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status address invalid!</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Status address invalid</comment>
        <translation>Adresse d&apos;état invalide !</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Name</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter datapoint name</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Name</comment>
        <translation>Saisir le nom du point de données</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Description</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Description</comment>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter description</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Description</comment>
        <translation>Saisir une description</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Driver</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Driver</comment>
        <translation>Pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select driver for datapoint</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Subtitle - Driver</comment>
        <translation>Sélectionner le pilote du point de données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose driver</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Selection - No driver chosen</comment>
        <translation>Choisir un pilote</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data point type</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Datapoint type</comment>
        <translation>Type de point de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select datapoint type</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Subtitle - Datapoint type</comment>
        <translation>Sélectionner le type de point de données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose datapoint type</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Selection - No datapoint type chosen</comment>
        <translation>Choisir le type de point de données</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Command</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Command address</comment>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter command address</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Command address</comment>
        <translation>Saisir l&apos;adresse de commande</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Status</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Status address</comment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter status address</source>
        <comment>Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Status address</comment>
        <translation>Saisir l&apos;adresse d&apos;état</translation>
    </message>
</context>
<context>
    <name>PItem_DriverSelection</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItem_DriverSelection.qml" line="+23"/>
        <source>Driver</source>
        <comment>Preferences::Configuration::Datapoints::DriverSelection::Title - Driver selection title</comment>
        <translation>Pilote</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>ENABLED</source>
        <comment>Preferences::Configuration::Datapoints::DriverSelection::Entry::Selection - Driver enabled</comment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISABLED</source>
        <comment>Preferences::Configuration::Datapoints::DriverSelection::Entry::Selection - Driver disabled</comment>
        <translation>DÉSACTIVÉ</translation>
    </message>
</context>
<context>
    <name>PItem_PresSim</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItem_PresSim.qml" line="+61"/>
        <source>Datapoint not found!</source>
        <comment>Preferences::Configuration::Datapoints::PresenceSimulation::Popup::Title - Datapoint deleted meanwhile</comment>
        <translation>Point de données introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The datapoint was deleted meanwhile, nothing was saved</source>
        <comment>Preferences::Configuration::Datapoints::PresenceSimulation::Popup::Text - Datapoint deleted meanwhile</comment>
        <translation>Le point de données a été supprimé entre-temps, rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Record</source>
        <comment>Preferences::Configuration::Datapoints::PresenceSimulation::Entry::Title - Record</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Playback</source>
        <comment>Preferences::Configuration::Datapoints::PresenceSimulation::Entry::Title - Playback</comment>
        <translation>Lecture</translation>
    </message>
</context>
<context>
    <name>PItem_TypeSelection</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItem_TypeSelection.qml" line="+13"/>
        <source>Data type</source>
        <comment>Preferences::Configuration::Datapoints::TypeSelection::Header - Datapoint type</comment>
        <translation>Type de données</translation>
    </message>
</context>
<context>
    <name>PItem_TypeformatSelection</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItem_TypeformatSelection.qml" line="+26"/>
        <source>Subtype</source>
        <comment>Preferences::Configuration::Datapoints::TypeformatSelection::Header - Datapoint subtype</comment>
        <translation>Sous-type</translation>
    </message>
</context>
<context>
    <name>PItems</name>
    <message>
        <location filename="../../../qml/prefstack/config/datapoints/items/PItems.qml" line="+34"/>
        <source>command</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Entry::Subtitle - Command address word</comment>
        <translation>commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Entry::Subtitle - Status address word</comment>
        <translation>état</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Delete datapoint %1?</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Popup::Title - Delete datapoint confirmation</comment>
        <translation>Supprimer le point de données %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elements that use the datapoint lose it.</source>
        <comment>Preferences::Configuration::Datapoints::DatapointList::Popup::Text - Delete datapoint confirmation</comment>
        <translation>Les éléments qui utilisent le point de données le perdront.</translation>
    </message>
</context>
<context>
    <name>PLimits</name>
    <message>
        <location filename="../../../qml/prefstack/config/limits/PLimits.qml" line="+24"/>
        <source>Resources</source>
        <comment>Preferences::Configuration::Resources::Title - Resources page title</comment>
        <translation>Ressources</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Datapoints</source>
        <comment>Preferences::Configuration::Resources::Label - Datapoints</comment>
        <translation>Points de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elements</source>
        <comment>Preferences::Configuration::Resources::Label - Elements</comment>
        <translation>Éléments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rules</source>
        <comment>Preferences::Configuration::Resources::Label - Rules</comment>
        <translation>Règles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users</source>
        <comment>Preferences::Configuration::Resources::Label - Users</comment>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermostat logics</source>
        <comment>Preferences::Configuration::Resources::Label - Thermostat logics</comment>
        <translation>Logiques de thermostat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory</source>
        <comment>Preferences::Configuration::Resources::Label - Memory</comment>
        <translation>Mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <comment>Preferences::Configuration::Resources::Label - Number</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Main memory</source>
        <comment>Preferences::Configuration::Resources::Title - Main memory</comment>
        <translation>Mémoire principale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group objects</source>
        <comment>Preferences::Configuration::Resources::Label - Group objects</comment>
        <translation>Objets de groupe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <comment>Preferences::Configuration::Resources::Title - Schedules</comment>
        <translation>Programmations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sequence</source>
        <comment>Preferences::Configuration::Resources::Title - Sequence</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Schedules</source>
        <comment>Preferences::Configuration::Resources::Label - Schedules</comment>
        <translation>Programmations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences</source>
        <comment>Preferences::Configuration::Resources::Label - Sequences</comment>
        <translation>Séquences</translation>
    </message>
</context>
<context>
    <name>PList</name>
    <message>
        <location filename="../../../qml/prefstack/templates/PList.qml" line="+19"/>
        <source>EDIT</source>
        <comment>Preferences::List::Entry::Button - Edit button label</comment>
        <translation>MODIFIER</translation>
    </message>
</context>
<context>
    <name>PMain</name>
    <message>
        <location filename="../../../qml/prefstack/PMain.qml" line="+33"/>
        <source>Settings</source>
        <comment>Preferences::Main::Menu::Title - Settings main page title</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Login</source>
        <comment>Preferences::Main::Menu::Entry::Title - Login</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perform logout</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Logout</comment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login with your PIN code</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Login</comment>
        <translation>Se connecter avec votre code PIN</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Configuration mode</source>
        <comment>Preferences::Main::Menu::Entry::Title - Configuration mode</comment>
        <translation>Mode configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/Disable configuration mode</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Configuration mode</comment>
        <translation>Activer/désactiver le mode configuration</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>KNX mode</source>
        <comment>Preferences::Main::Menu::Entry::Title - KNX mode</comment>
        <translation>Mode KNX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX mode in use</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - KNX mode</comment>
        <translation>Mode KNX utilisé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ETS programming mode</source>
        <comment>Preferences::Main::Menu::Entry::Title - ETS programming mode</comment>
        <translation>Mode de programmation ETS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/Disable ETS programming mode</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - ETS programming mode</comment>
        <translation>Activer/désactiver le mode de programmation ETS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Astronomical clock</source>
        <comment>Preferences::Main::Menu::Entry::Title - Astronomical clock</comment>
        <translation>Horloge astronomique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configuration</source>
        <comment>Preferences::Main::Menu::Entry::Title - Configuration</comment>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure %1</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Configuration</comment>
        <translation>Configurer %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Devices</source>
        <comment>Preferences::Main::Menu::Entry::Title - Devices</comment>
        <translation>Appareils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage your devices</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Devices</comment>
        <translation>Gérer vos appareils</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pairing</source>
        <comment>Preferences::Main::Menu::Entry::Title - Pairing</comment>
        <translation>Appairage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage/pair clients</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Pairing</comment>
        <translation>Gérer/appairer les clients</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Panel preferences</source>
        <comment>Preferences::Main::Menu::Entry::Title - Panel preferences</comment>
        <translation>Préférences du panneau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage panel preferences</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Panel preferences</comment>
        <translation>Gérer les préférences du panneau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Local App preferences</source>
        <comment>Preferences::Main::Menu::Entry::Title - Local App preferences</comment>
        <translation>Préférences de l&apos;application locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences applied only to the local App</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Local App preferences</comment>
        <translation>Préférences appliquées uniquement à l&apos;application locale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clean screen</source>
        <comment>Preferences::Main::Menu::Entry::Title - Clean screen</comment>
        <translation>Nettoyer l&apos;écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start screen cleaner for gracefully cleaning the screen</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Clean screen</comment>
        <translation>Démarrer le nettoyage d&apos;écran pour nettoyer l&apos;écran en douceur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save user changes</source>
        <comment>Preferences::Main::Menu::Entry::Title - Save user changes</comment>
        <translation>Enregistrer les modifications utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time schedules, sequences ...</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Save user changes</comment>
        <translation>programmations, séquences ...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About %1</source>
        <comment>Preferences::Main::Menu::Entry::Title - About</comment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>PNMail</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNMail.qml" line="+30"/>
        <source>E-mail not found!</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Title - E-mail deleted meanwhile</comment>
        <translation>E-mail introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The e-mail recipient no longer exists</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Text - E-mail deleted meanwhile description</comment>
        <translation>Le destinataire de l&apos;e-mail n&apos;existe plus</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>New e-mail</source>
        <comment>Preferences::Configuration::Notifications::Mail::Title - New e-mail title</comment>
        <translation>Nouvel e-mail</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Name required!</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a name for the notification</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom pour la notification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E-mail address invalid!</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Title - E-mail address invalid</comment>
        <translation>Adresse e-mail invalide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a correct e-mail address</source>
        <comment>Preferences::Configuration::Notifications::Mail::Popup::Text - E-mail address invalid description</comment>
        <translation>Veuillez saisir une adresse e-mail correcte</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Description</source>
        <comment>Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - Description</comment>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E-mail</source>
        <comment>Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - E-mail address</comment>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default</source>
        <comment>Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - Default recipient</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>System notifications</source>
        <comment>Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - System notifications</comment>
        <translation>Notifications système</translation>
    </message>
</context>
<context>
    <name>PNMails</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNMails.qml" line="+15"/>
        <source>E-mails</source>
        <comment>Preferences::Configuration::Notifications::MailsList::Title - E-mail recipients list title</comment>
        <translation>E-mails</translation>
    </message>
</context>
<context>
    <name>PNMain</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNMain.qml" line="+23"/>
        <source>Notifications</source>
        <comment>Preferences::Configuration::Notifications::Title - Notifications page title</comment>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Infinite</source>
        <comment>Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Infinite</comment>
        <translation>Infini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <comment>Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Short</comment>
        <translation>Courte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <comment>Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Middle</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long</source>
        <comment>Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Long</comment>
        <translation>Longue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose sound duration</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Selection - Sound duration placeholder</comment>
        <translation>Choisir la durée du son</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound duration selection</source>
        <comment>Preferences::Configuration::Notifications::SoundDurationSelection::Title - Sound duration selection title</comment>
        <translation>Sélection de la durée du son</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Enabled</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Title - Enable notifications</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable notifications</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Subtitle - Enable notifications</comment>
        <translation>Activer les notifications</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Notifications sound duration</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Title - Notifications sound duration</comment>
        <translation>Durée du son des notifications</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notifications</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Title - Notifications list</comment>
        <translation>Notifications</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>E-mail recipients</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Title - E-mail recipients</comment>
        <translation>Destinataires e-mail</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SMTP server</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Title - SMTP server</comment>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP server for sending e-mail notififcations</source>
        <comment>Preferences::Configuration::Notifications::Menu::Entry::Subtitle - SMTP server</comment>
        <translation>Serveur SMTP pour l&apos;envoi des notifications par e-mail</translation>
    </message>
</context>
<context>
    <name>PNNotification</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNNotification.qml" line="+36"/>
        <source>info</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity info</comment>
        <translation>info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warning</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity warning</comment>
        <translation>avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alarm</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity alarm</comment>
        <translation>alarme</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+105"/>
        <source>E-mail recipients</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Button::Label - E-mail recipients</comment>
        <translation>Destinataires e-mail</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+31"/>
        <source>Notification not found!</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Notification deleted meanwhile</comment>
        <translation>Notification introuvable !</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>The notification no longer exists</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Notification deleted meanwhile description</comment>
        <translation>La notification n&apos;existe plus</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>New notification</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Title - New notification title</comment>
        <translation>Nouvelle notification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name required!</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a name for the notification</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom pour la notification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message required!</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Message required</comment>
        <translation>Message requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the message for the notification</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Message required description</comment>
        <translation>Veuillez saisir le message de la notification</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+71"/>
        <source>Type</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Type</comment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Name</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter name</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Name placeholder</comment>
        <translation>Saisir le nom</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Enabled</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Popup</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameter popup</comment>
        <translation>Pop-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Parameters</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameters</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Sound</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameter sound</comment>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Message</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Message</comment>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter message</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Message placeholder</comment>
        <translation>Saisir le message</translation>
    </message>
</context>
<context>
    <name>PNNotifications</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNNotifications.qml" line="+15"/>
        <source>Notifications</source>
        <comment>Preferences::Configuration::Notifications::NotificationsList::Title - Notifications list title</comment>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>PNSmtp</name>
    <message>
        <location filename="../../../qml/prefstack/config/notifications/PNSmtp.qml" line="+113"/>
        <source>SMTP server invalid!</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Popup::Title - SMTP server invalid</comment>
        <translation>Serveur SMTP invalide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check smtp server configuration</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Popup::Text - SMTP server invalid description</comment>
        <translation>Veuillez vérifier la configuration du serveur SMTP</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Description</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Description</comment>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SMTP server address</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Server address</comment>
        <translation>Adresse du serveur SMTP</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connection type</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Connection type</comment>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Port</comment>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Authentication mode</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Authentication mode</comment>
        <translation>Mode d&apos;authentification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Username</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Username</comment>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Password</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Password</comment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test</source>
        <comment>Preferences::Configuration::Notifications::SmtpServer::Button::Label - Test</comment>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>PPairing</name>
    <message>
        <location filename="../../../qml/prefstack/pairing/PPairing.qml" line="+23"/>
        <source>Pairing</source>
        <comment>Preferences::Pairing::Title - Pairing menu title</comment>
        <translation>Appairage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device identification required!</source>
        <comment>Preferences::Pairing::Popup::Title - Device identification required</comment>
        <translation>Identification de l&apos;appareil requise !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter an identification name for this device and retry</source>
        <comment>Preferences::Pairing::Popup::Text - Device identification required description</comment>
        <translation>Veuillez saisir un nom d&apos;identification pour cet appareil et réessayer</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Device identification not saved!</source>
        <comment>Preferences::Pairing::Popup::Title - Device identification not saved</comment>
        <translation>Identification de l&apos;appareil non enregistrée !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device identification changed, but not saved. Do you want to save now?</source>
        <comment>Preferences::Pairing::Popup::Text - Device identification not saved description</comment>
        <translation>Identification de l&apos;appareil modifiée mais non enregistrée. Voulez-vous l&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save device identification failed!</source>
        <comment>Preferences::Pairing::Popup::Title - Save device identification failed</comment>
        <translation>Échec de l&apos;enregistrement de l&apos;identification de l&apos;appareil !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please retry</source>
        <comment>Preferences::Pairing::Popup::Text - Save device identification failed description</comment>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device identification saved correctly!</source>
        <comment>Preferences::Pairing::Popup::Title - Device identification saved</comment>
        <translation>Identification de l&apos;appareil enregistrée avec succès !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device identification</source>
        <comment>Preferences::Pairing::Menu::Entry::Title - Device identification</comment>
        <translation>Identification de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter an identification name for this device</source>
        <comment>Preferences::Pairing::Menu::Entry::Subttle - Device identification</comment>
        <translation>Saisir un nom d&apos;identification pour cet appareil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clients</source>
        <comment>Preferences::Pairing::Menu::Entry::Title - Clients list</comment>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage %1 clients</source>
        <comment>Preferences::Pairing::Menu::Entry::Subtitle - Clients list</comment>
        <translation>Gérer les clients %1</translation>
    </message>
</context>
<context>
    <name>PPairing_Client</name>
    <message>
        <location filename="../../../qml/prefstack/pairing/PPairing_Client.qml" line="+52"/>
        <source>Name required!</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a valid name</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom valide</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add client</source>
        <comment>Preferences::Pairing::ClientsList::Client::Title - Add new client title</comment>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Code confirmation timeout reached</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due timeout reached description</comment>
        <translation>Délai de confirmation du code dépassé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Request QR/pairing code failed</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due request pairing code failed description</comment>
        <translation>Échec de la demande du code QR/d&apos;appairage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please retry</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due to generic failure</comment>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due to unknown error</comment>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing failed!</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Title - Pairing failed</comment>
        <translation>Échec de l&apos;appairage !</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pairing Success!</source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Title - Pairing success</comment>
        <translation>Appairage réussi !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully paired: </source>
        <comment>Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing success</comment>
        <translation>Appairé avec succès : </translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Pairing code via only local network</source>
        <comment>Preferences::Pairing::ClientsList::Client::Label - Pairing code supported over local network only</comment>
        <translation>Code d&apos;appairage uniquement via le réseau local</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Do have a camera?</source>
        <comment>Preferences::Pairing::ClientsList::Client::Label - Do have a camera question/clickable link</comment>
        <translation>Vous avez une caméra ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not have a camera?</source>
        <comment>Preferences::Pairing::ClientsList::Client::Label - Do not have a camera question/clickable link</comment>
        <translation>Vous n&apos;avez pas de caméra ?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Name</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter client name</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::InputField::Placeholer - Name</comment>
        <translation>Saisir le nom du client</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Enable client</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable access for this client</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::Subtitle - Enable client</comment>
        <translation>Activer l&apos;accès pour ce client</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Generate QR/pairing code</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Generate pairing code</comment>
        <translation>Générer un code QR/d&apos;appairage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to generate QR/pairing code</source>
        <comment>Preferences::Pairing::ClientsList::Client::Menu::Entry::subtitle - Generate pairing code</comment>
        <translation>Cliquer pour générer un code QR/d&apos;appairage</translation>
    </message>
</context>
<context>
    <name>PPairing_Clients</name>
    <message>
        <location filename="../../../qml/prefstack/pairing/PPairing_Clients.qml" line="+24"/>
        <source>Clients</source>
        <comment>Preferences::Pairing::ClientsList::Title - Clients list title</comment>
        <translation>Clients</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete client %1?</source>
        <comment>Preferences::Pairing::ClientsList::Dialog::Title - Delete client confirmation prompt</comment>
        <translation>Supprimer le client %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The client can no longer connect until it is paired again.</source>
        <comment>Preferences::Pairing::ClientsList::Dialog::Text - Delete client confirmation prompt description</comment>
        <translation>Le client ne pourra plus se connecter tant qu&apos;il n&apos;aura pas été appairé à nouveau.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>ENABLED</source>
        <comment>Preferences::Pairing::ClientsList::Label - Client ENABLED</comment>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISABLED</source>
        <comment>Preferences::Pairing::ClientsList::Label - Client DISABLED</comment>
        <translation>DÉSACTIVÉ</translation>
    </message>
</context>
<context>
    <name>PPlugins</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/PPlugins.qml" line="+15"/>
        <source>Plugins</source>
        <comment>Preferences::Configuration::Plugins::Menu::Title - Plugins page title</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Astronomical clock</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Astronomical clock</comment>
        <translation>Horloge astronomique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise/sunset calculation</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Astronomical clock</comment>
        <translation>Calcul lever/coucher du soleil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Date/time Synchronization</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Date/time synchronization</comment>
        <translation>Synchronisation date/heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize date/time with KNX bus</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Date/time synchronization</comment>
        <translation>Synchroniser la date/l&apos;heure avec le bus KNX</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Presence simulation</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Presence simulation</comment>
        <translation>Simulation de présence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simulate to stay at home</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Presence simulation</comment>
        <translation>Simuler une présence à la maison</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sequence button</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Sequence button</comment>
        <translation>Bouton de séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger sequence with physical button</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Sequence button</comment>
        <translation>Déclencher une séquence avec un bouton physique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Schedules panorama</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Schedules panorama</comment>
        <translation>Panorama des programmations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of all available schedules</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Schedules panorama</comment>
        <translation>Liste de toutes les programmations disponibles</translation>
    </message>
</context>
<context>
    <name>PPresSim</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/presence_simulation/PPresSim.qml" line="+15"/>
        <source>When presence simulation configuration is changed or according datapoints are changed externally,the presence simulation recorded data may become inconsistent and lead to unpredictable situations when switching to playback mode: the playback of the inconsistent data may trigger changed datapoints which were not meant to be triggered by the presence simulation.

Therefore it is highly recommended to delete all recorded data after every change which might affect the presence simulation record or playback!</source>
        <comment>Preferences::Configuration::Plugins::PresenceSimulation::Popup::Text - Manage recorded data warning</comment>
        <translation>Lorsque la configuration de la simulation de présence est modifiée ou que les points de données correspondants sont modifiés de l&apos;extérieur, les données enregistrées de la simulation de présence peuvent devenir incohérentes et entraîner des situations imprévisibles lors du passage en mode lecture : la lecture des données incohérentes peut déclencher des points de données modifiés qui n&apos;étaient pas censés être déclenchés par la simulation de présence.

Il est donc fortement recommandé de supprimer toutes les données enregistrées après chaque modification susceptible d&apos;affecter l&apos;enregistrement ou la lecture de la simulation de présence !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Presence simulation</source>
        <comment>Preferences::Configuration::Plugins::PresenceSimulation::Title - Presence simulation plugin title</comment>
        <translation>Simulation de présence</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Enable presence simulation</source>
        <comment>Preferences::Configuration::Plugins::PresenceSimulation::Menu::Entry::Title - Enable presence simulation</comment>
        <translation>Activer la simulation de présence</translation>
    </message>
</context>
<context>
    <name>PRoom</name>
    <message>
        <location filename="../../../qml/prefstack/room/PRoom.qml" line="+57"/>
        <source>Add room</source>
        <comment>Preferences::RoomsList::Room::Title - Add new room title</comment>
        <translation>Ajouter une pièce</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Room name is required!</source>
        <comment>Preferences::RoomsList::Room::Popup::Title - Room name required</comment>
        <translation>Nom de la pièce requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a room name</source>
        <comment>Preferences::RoomsList::Room::Popup::Text - Room name required</comment>
        <translation>Veuillez saisir un nom de pièce</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Name</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter room name</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Placeholder - Room name</comment>
        <translation>Saisir le nom de la pièce</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room description</comment>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter description</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Placeholder - Room description</comment>
        <translation>Saisir une description</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Background</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room background</comment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Grid layout</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room grid layout</comment>
        <translation>Disposition en grille</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Room main functions</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room main functions</comment>
        <translation>Fonctions principales de la pièce</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Main functions</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Title - Room main function title</comment>
        <translation>Fonctions principales</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Generic</source>
        <comment>Preferences::RoomsList::Room::Menu::Entry::Title - Room generic settings</comment>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Generic</source>
        <comment>Preferences::RoomsList::Room::Generic::Title - Room generic settings title</comment>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>PRoom_Bkg</name>
    <message>
        <location filename="../../../qml/prefstack/room/PRoom_Bkg.qml" line="+61"/>
        <source>Picture</source>
        <comment>Preferences::RoomsList::Room::Background::Menu::Entry::Title - Room picture</comment>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Colour</source>
        <comment>Preferences::RoomsList::Room::Background::Menu::Entry::Title - Room colour</comment>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>PRoom_Generic</name>
    <message>
        <location filename="../../../qml/prefstack/room/PRoom_Generic.qml" line="+36"/>
        <source>Permissions</source>
        <comment>Preferences::RoomsList::Room::Generic::Menu::Entry::Title - Room permissions</comment>
        <translation>Autorisations</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Visible</source>
        <comment>Preferences::RoomsList::Room::Generic::Menu::Entry::Title - Room visible</comment>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>PRoom_MainFunc</name>
    <message>
        <location filename="../../../qml/prefstack/room/PRoom_MainFunc.qml" line="+45"/>
        <source>Visibility for unauthorized</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Show main functions to unauthorized users</comment>
        <translation>Visibilité pour les non-autorisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show main functions to not authorized users</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Show main functions to unauthorized users</comment>
        <translation>Afficher les fonctions principales aux utilisateurs non autorisés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Main lights</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main lights</comment>
        <translation>Éclairage principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable main light switch</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main lights</comment>
        <translation>Activer l&apos;interrupteur d&apos;éclairage principal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Main shutters</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main shutters</comment>
        <translation>Volets roulants principaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable main shutters control</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main shutters</comment>
        <translation>Activer la commande principale des volets roulants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Main music</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main music</comment>
        <translation>Musique principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable main music play/pause control</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main music</comment>
        <translation>Activer la commande lecture/pause de la musique principale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Room temperature</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Room temperature</comment>
        <translation>Température de la pièce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable room temperature label</source>
        <comment>Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Room temperature</comment>
        <translation>Activer l&apos;affichage de la température de la pièce</translation>
    </message>
</context>
<context>
    <name>PRule</name>
    <message>
        <location filename="../../../qml/prefstack/config/rules/PRule.qml" line="+20"/>
        <source>on demand</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type &apos;on demand&apos;</comment>
        <translation>à la demande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trigger</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type &apos;trigger&apos;</comment>
        <translation>sur déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on value change</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type &apos;on value change&apos;</comment>
        <translation>sur changement de valeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name required!</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Title - Name required</comment>
        <translation>Nom requis !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a name for the rules</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom pour la règle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid if condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid &apos;if&apos; condition</comment>
        <translation>Condition SI non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please correct the if condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid &apos;if&apos; condition description</comment>
        <translation>Veuillez corriger la condition SI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid then condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid &apos;then&apos; condition</comment>
        <translation>Condition ALORS non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please correct the then condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid &apos;then&apos; condition description</comment>
        <translation>Veuillez corriger la condition ALORS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid else condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid &apos;else&apos; condition</comment>
        <translation>Condition SINON non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please correct the else condition</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid &apos;else&apos; condition description</comment>
        <translation>Veuillez corriger la condition SINON</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AND</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Condition concatenation &apos;and&apos;</comment>
        <translation>ET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OR</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Condition concatenation &apos;or&apos;</comment>
        <translation>OU</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rule not found!</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Title - Rule deleted meanwhile</comment>
        <translation>Règle introuvable !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The rule no longer exists</source>
        <comment>Preferences::Configuration::RulesList::Rule::Popup::Text - Rule deleted meanwhile description</comment>
        <translation>La règle n&apos;existe plus</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>New rule</source>
        <comment>Preferences::Configuration::RulesList::Rule::Title - New rule title</comment>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Name</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Name of the rule</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Rule type info/selection</comment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enabled</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Enable rule</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Then</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Action when the condition is met</comment>
        <translation>Alors</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Else</source>
        <comment>Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Action when the condition is not met</comment>
        <translation>Sinon</translation>
    </message>
</context>
<context>
    <name>PRules</name>
    <message>
        <location filename="../../../qml/prefstack/config/rules/PRules.qml" line="+18"/>
        <source>Rules</source>
        <comment>Preferences::Configuration::RulesList::Title - Rules list title</comment>
        <translation>Règles</translation>
    </message>
</context>
<context>
    <name>PSchedulerPanorama</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/scheduler_panorama/PSchedulerPanorama.qml" line="+20"/>
        <source>Schedules panorama</source>
        <translation>Panorama des programmations</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Enable schedules panorama</source>
        <translation>Activer le panorama des programmations</translation>
    </message>
</context>
<context>
    <name>PSmartbuttons</name>
    <message>
        <location filename="../../../qml/prefstack/config/plugins/smartbuttons/PSmartbuttons.qml" line="+27"/>
        <source>Sequence button</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Button::Label - Sequence button plugin title</comment>
        <translation>Bouton de séquence</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Choose datapoint</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Selection - Datapoint selection placeholder</comment>
        <translation>Choisir un point de données</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Timeout</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::TimeoutSelection::Title - Timeout selection title</comment>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+13"/>
        <source>Invalid value!</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Popup::Title - invalid value</comment>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Datapoint required!</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Popup::Title - Datapoint selection required</comment>
        <translation>Point de données requis !</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Enable sequence button</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Enable sequence button plugin</comment>
        <translation>Activer le bouton de séquence</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Timeout</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Timeout selection</comment>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datapoint &quot;listener&quot;</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Datapoint &apos;listener&apos;</comment>
        <translation>Point de données &quot;listener&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Datapoint &quot;LED RGB&quot;</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Datapoint rgb led</comment>
        <translation>Point de données &quot;LED RGB&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>LED RGB colour</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Rgb led color</comment>
        <translation>Couleur LED RGB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter RGB colour #RRGGBB</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::InputField::Placeholder - Rgb color placeholder</comment>
        <translation>Saisir la couleur RGB #RRGGBB</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>REMOVE</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Label - Remove link to linked datapoint</comment>
        <translation>RETIRER</translation>
    </message>
</context>
<context>
    <name>PVisu</name>
    <message>
        <location filename="../../../qml/prefstack/config/visu/PVisu.qml" line="+12"/>
        <source>Visualisation</source>
        <comment>Preferences::Configuration::Visualization::Title - Visualisation title</comment>
        <translation>Visualisation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Design</source>
        <comment>Preferences::Configuration::Visualization::Menu::Entry::Title - Design menu</comment>
        <translation>Design</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customize look &amp; feel</source>
        <comment>Preferences::Configuration::Visualization::Menu::Entry::Subtitle - Design menu</comment>
        <translation>Personnaliser l&apos;apparence</translation>
    </message>
</context>
<context>
    <name>PresetBar</name>
    <message>
        <location filename="../../../qml/elements/rgb/PresetBar.qml" line="+56"/>
        <source>Missing datapoints</source>
        <comment>Visualization::Control::ColorPresets::Popup::Title - missing datapoint</comment>
        <translation>Points de données manquants</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Preset already existing</source>
        <comment>Visualization::Control::ColorPresets::Popup::Title - preset already existing</comment>
        <translation>Préréglage déjà existant</translation>
    </message>
</context>
<context>
    <name>Psi_Data</name>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Psi_Data.qml" line="+38"/>
        <source>Week</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Label - Week overview</comment>
        <translation>Semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to delete action</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete action prompt description text</comment>
        <translation>Voulez-vous vraiment supprimer l&apos;action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to delete hour</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all actions of selected hour prompt description text</comment>
        <translation>Voulez-vous vraiment supprimer l&apos;heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to delete day</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all actions of selected day prompt description text</comment>
        <translation>Voulez-vous vraiment supprimer le jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you delete a time section, the presence simulation engine will try to execute actions of another matching time section!</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Time section removal warning description text</comment>
        <translation>Si vous supprimez une plage horaire, la simulation de présence tentera d&apos;exécuter les actions d&apos;une autre plage horaire correspondante !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to delete all recorded data?</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all data confirmation prompt description text</comment>
        <translation>Voulez-vous vraiment supprimer toutes les données enregistrées ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence simulation record</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Label - Record overview title</comment>
        <translation>Enregistrement simulation de présence</translation>
    </message>
</context>
<context>
    <name>Psi_DataEdit</name>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Psi_DataEdit.qml" line="+37"/>
        <source>Edit action</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Edit action title</comment>
        <translation>Modifier l&apos;action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add action</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Add action title</comment>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Time section day label</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Time section time label</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Action</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Action label</comment>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value!</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Popup::Title - Invalid value</comment>
        <translation>Valeur non valide !</translation>
    </message>
</context>
<context>
    <name>Psi_Playback</name>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Psi_Playback.qml" line="+23"/>
        <source>Presence simulation playback</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Playback::Label - Playback overview title</comment>
        <translation>Lecture simulation de présence</translation>
    </message>
</context>
<context>
    <name>Psi_Settings</name>
    <message>
        <location filename="../../../qml/elements/presence_simulation/Psi_Settings.qml" line="+32"/>
        <source>Presence simulation settings</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Label - Settings title</comment>
        <translation>Paramètres simulation de présence</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Playback</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Button::Label - Playback</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record</source>
        <comment>Visualization::ElementPresenceSimulation::DetailView::Settings::Button::Label - Record</comment>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../src/db/datamodels/CronTab.cpp" line="+78"/>
        <source>invalid pattern</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary invalid pattern</comment>
        <translation>motif non valide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>every</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;weekly&apos;</comment>
        <translation>chaque</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>of every month</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;every day of month&apos; post description</comment>
        <translation>de chaque mois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;every weekday of month&apos;</comment>
        <translation>le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;every day of month&apos;</comment>
        <translation>le</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>day</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;day&apos; of month</comment>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;every year&apos;</comment>
        <translation>chaque année le</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>once</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;once&apos;</comment>
        <translation>une fois le</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>daily</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary repetition &apos;daily&apos;</comment>
        <translation>tous les jours</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mo</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Monday&apos;</comment>
        <translation>Lu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tu</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Tuesday&apos;</comment>
        <translation>Ma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Wednesday&apos;</comment>
        <translation>Me</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Th</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Thursday&apos;</comment>
        <translation>Je</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fr</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Friday&apos;</comment>
        <translation>Ve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sa</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Saturday&apos;</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Su</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday &apos;Sunday&apos;</comment>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1st</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday 1st occurrence in month</comment>
        <translation>1er</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2nd</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday 2nd occurrence in month</comment>
        <translation>2e</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3rd</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday 3rd occurrence in month</comment>
        <translation>3e</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4th</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Task summary weekday 4th occurrence in month</comment>
        <translation>4e</translation>
    </message>
</context>
<context>
    <name>RtNotificationsModel</name>
    <message>
        <location filename="../../../src/db/datamodels/RtNotificationsModel.cpp" line="+240"/>
        <source>KNX Interface with address %1 of type %2 not available. Please check your driver configuration.</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1001) Driver KNX interface with address not found description</comment>
        <translation>Interface KNX avec l&apos;adresse %1 de type %2 non disponible. Veuillez vérifier la configuration du pilote.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KNX datapoint %1 not found</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1002) KNX datapoint not found description</comment>
        <translation>Point de données KNX %1 introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KNX bus not connected: %1</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1003) KNX bus disconnected description</comment>
        <translation>Bus KNX non connecté : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KNX driver access port terminated</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1004) KNX driver access port terminated description</comment>
        <translation>Port d&apos;accès du pilote KNX fermé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid KNX address configured in driver: %1</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1005) Invalid KNX address description</comment>
        <translation>Adresse KNX invalide configurée dans le pilote : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KNX interface opening error with %1 address</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1006) KNX Interface opening error description</comment>
        <translation>Erreur d&apos;ouverture de l&apos;interface KNX avec l&apos;adresse %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No KNX interface found</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1007) No KNX interface found description</comment>
        <translation>Aucune interface KNX trouvée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to write to the bus %1</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1016) Unable to write to the bus description</comment>
        <translation>Impossible d&apos;écrire sur le bus %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1017) Database major version higher than suported version description</comment>
        <translation>Version majeure de la base de données %1 supérieure à la version prise en charge %2, veuillez mettre à jour l&apos;application</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load configuration</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1018) unable to load configuration description</comment>
        <translation>Impossible de charger la configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database migration error, unable to load configuration</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1019) database migration error description</comment>
        <translation>Erreur de migration de la base de données, impossible de charger la configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write KNX parameter memory successful</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1020) Write KNX user parameters succesful description</comment>
        <translation>Écriture de la mémoire des paramètres KNX réussie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write KNX parameter memory failed! Please try again</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 1021) Write KNX user parameters failed description</comment>
        <translation>Échec de l&apos;écriture de la mémoire des paramètres KNX ! Veuillez réessayer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 4001) Database major version higher than suported version description</comment>
        <translation>Version majeure de la base de données %1 supérieure à la version prise en charge %2, veuillez mettre à jour l&apos;application</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load configuration</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 4002) unable to load configuration description</comment>
        <translation>Impossible de charger la configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database migration error, unable to load configuration</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 4003) database migration error description</comment>
        <translation>Erreur de migration de la base de données, impossible de charger la configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop detected in rule %1</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 5001) Rule loop detected description</comment>
        <translation>Boucle détectée dans la règle %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With this version &quot;%1&quot; the data structure has changed (%3-&gt;%4).
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 6001) database migration done description (on panel only)</comment>
        <translation>Avec cette version « %1 », la structure des données a changé (%3-&gt;%4).
 Les données ont été converties. Veuillez mettre à jour votre outil de configuration %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SMTP server test successful</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7000) SMTP: server test successful description</comment>
        <translation>Test du serveur SMTP réussi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP connection timeout</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7001) SMTP connection timeout description</comment>
        <translation>Délai de connexion SMTP dépassé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP response timeout</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7002) SMTP response timeout description</comment>
        <translation>Délai de réponse SMTP dépassé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP send data timeout</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7003) SMTP send data timeout description</comment>
        <translation>Délai d&apos;envoi des données SMTP dépassé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP authentication failed</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7004) SMTP authentication failed description</comment>
        <translation>Échec de l&apos;authentification SMTP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP server error (4xx)</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7005) SMTP server error 4xx description</comment>
        <translation>Erreur du serveur SMTP (4xx)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP client error (5xx)</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7006) SMTP client error 5xx description</comment>
        <translation>Erreur du client SMTP (5xx)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMTP connection type invalid</source>
        <comment>Visualization::Notifications::SystemInfo::Text - (Info code 7007) SMTP connection type invalid description</comment>
        <translation>Type de connexion SMTP invalide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop detected in sequence %1</source>
        <comment>Visualization::Notifications::SystemError::Text - (Error code 8001) Sequence loop detected description</comment>
        <translation>Boucle détectée dans la séquence %1</translation>
    </message>
</context>
<context>
    <name>RulesStore</name>
    <message>
        <location filename="../../../src/db/stores/RulesStore.cpp" line="+179"/>
        <source>The rule type &quot;%1&quot; is unknown.</source>
        <comment>Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, unknown type</comment>
        <translation>Le type de règle « %1 » est inconnu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The if condition &quot;%1&quot; is not valid.</source>
        <comment>Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid if condition</comment>
        <translation>La condition SI « %1 » n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The then assignment &quot;%1&quot; is not valid.</source>
        <comment>Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid then assignment</comment>
        <translation>L&apos;affectation ALORS « %1 » n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The else assignment &quot;%1&quot; is not valid.</source>
        <comment>Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid else assignment</comment>
        <translation>L&apos;affectation SINON « %1 » n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>SCActionlist</name>
    <message>
        <location filename="../../../qml/scheduler/SCActionlist.qml" line="+18"/>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repetition</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Astro</source>
        <translation>Astro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>daily</source>
        <translation>quotidien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>monthly</source>
        <translation>mensuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yearly</source>
        <translation>annuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Every</source>
        <translation>Chaque</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weekday</source>
        <translation>jour de la semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of every month</source>
        <translation>de chaque mois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>of every year</source>
        <translation>de chaque année</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Su</source>
        <translation>Di</translation>
    </message>
</context>
<context>
    <name>SCScheduleDetail</name>
    <message>
        <location filename="../../../qml/scheduler/SCScheduleDetail.qml" line="+26"/>
        <source>Too many tasks (max %1 per schedule)</source>
        <translation>Trop de tâches (max. %1 par programmation)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least one task is required. Please add a task.</source>
        <translation>Au moins une tâche est requise. Veuillez ajouter une tâche.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The panel is not reachable: the schedule was not saved. Your changes are kept.</source>
        <translation>Le panneau n&apos;est pas joignable : la programmation n&apos;a pas été enregistrée. Vos modifications sont conservées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time schedule</source>
        <translation>Programmation horaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Task list</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Discard Changes?</source>
        <translation>Annuler les modifications ?</translation>
    </message>
</context>
<context>
    <name>SCScheduleOverview</name>
    <message>
        <location filename="../../../qml/scheduler/SCScheduleOverview.qml" line="+21"/>
        <source>Too many schedules (max %1)</source>
        <translation>Trop de programmations (max. %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time schedule</source>
        <translation>Programmation horaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Delete schedule?</source>
        <translation>Supprimer la programmation ?</translation>
    </message>
</context>
<context>
    <name>SCSchedulePanorama</name>
    <message>
        <location filename="../../../qml/scheduler/SCSchedulePanorama.qml" line="+21"/>
        <source>Time schedule: Panorama</source>
        <comment>Visualization::SchedulersPanorama::Title - Schedules panorama title</comment>
        <translation>Programmation horaire : Panorama</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Delete schedule?</source>
        <comment>Visualization::SchedulersPanorama::Group::Dialog::Title - Delete schedule confirmation prompt</comment>
        <translation>Supprimer la programmation ?</translation>
    </message>
</context>
<context>
    <name>SCSchedulelist</name>
    <message>
        <location filename="../../../qml/scheduler/SCSchedulelist.qml" line="+17"/>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
</context>
<context>
    <name>SCTaskDetail</name>
    <message>
        <location filename="../../../qml/scheduler/SCTaskDetail.qml" line="+28"/>
        <source>Time schedule</source>
        <translation>Programmation horaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Task detail</source>
        <translation>Détail de la tâche</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>SCTasklist</name>
    <message>
        <location filename="../../../qml/scheduler/SCTasklist.qml" line="+18"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
</context>
<context>
    <name>SQActionlist</name>
    <message>
        <location filename="../../../qml/sequence/SQActionlist.qml" line="+38"/>
        <source>Please enter a name for the sequence.</source>
        <comment>Visualization::SequenceEditor::ActionList::Popup::Text - Name required description</comment>
        <translation>Veuillez saisir un nom pour la séquence.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please add at least one action.</source>
        <comment>Visualization::SequenceEditor::ActionList::Popup::Text - At least one action required description</comment>
        <translation>Veuillez ajouter au moins une action.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Too many elements per room (max %1 per room)</source>
        <comment>Visualization::SequenceEditor::ActionList::Popup::Text - Max. amount of allowed elements per room reached when trying to add a new sequence description</comment>
        <translation>Trop d&apos;éléments par pièce (max. %1 par pièce)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The panel is not connected. The sequence was not saved; your changes are kept.</source>
        <comment>Visualization::SequenceEditor::ActionList::Popup::Text - Saving refused while the panel is offline</comment>
        <translation>Le panneau n&apos;est pas connecté. La séquence n&apos;a pas été enregistrée ; vos modifications sont conservées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A colour is incomplete. Please choose the colour of every colour action again.</source>
        <comment>Visualization::SequenceEditor::ActionList::Popup::Text - A colour value misses a part</comment>
        <translation>Une couleur est incomplète. Veuillez choisir à nouveau la couleur de chaque action de couleur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sequence</source>
        <comment>Visualization::SequenceEditor::ActionList::Title - Sequence ActionList title</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+303"/>
        <location line="+13"/>
        <source>Name</source>
        <comment>Visualization::SequenceEditor::ActionList::InputField::Label - Name of the sequence</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New sequence</source>
        <comment>Visualization::SequenceEditor::ActionList::InputField::Placeholder - New sequence</comment>
        <translation>Nouvelle séquence</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Discard Changes?</source>
        <comment>Visualization::SequenceEditor::ActionList::Dialog::Title - Dischard changes confirmation prompt</comment>
        <translation>Annuler les modifications ?</translation>
    </message>
</context>
<context>
    <name>SQOverview</name>
    <message>
        <location filename="../../../qml/sequence/SQOverview.qml" line="+21"/>
        <source>Max. allowed element count reached: %1</source>
        <comment>Visualization::SequenceEditor::Overview::Popup::Text - Max. element count reached, when trying to add new sequence description</comment>
        <translation>Nombre max. d&apos;éléments atteint : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you want delete the sequence?</source>
        <comment>Visualization::SequenceEditor::Overview::Dialog::Text - Sequence delete confirmation prompt description</comment>
        <translation>Voulez-vous vraiment supprimer la séquence ?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sequences</source>
        <comment>Visualization::SequenceEditor::Overview::Title - Sequence Overview title</comment>
        <translation>Séquences</translation>
    </message>
</context>
<context>
    <name>SQStepTile</name>
    <message>
        <location filename="../../../qml/sequence/SQStepTile.qml" line="+292"/>
        <source>delay</source>
        <comment>Visualization::SequenceEditor::ActionList::Action::Combobox::Label - Delay in seconds</comment>
        <translation>délai</translation>
    </message>
</context>
<context>
    <name>ScenaryStore</name>
    <message>
        <location filename="../../../src/db/stores/ScenaryStore.cpp" line="+446"/>
        <source>Sequence button</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Label - Localized name for sequence smartbutton datapoint (BAOS mode)</comment>
        <translation>Bouton de séquence</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sequence button LED</source>
        <comment>Preferences::Configuration::Plugins::SequenceButton::Label - Localized name for sequence smartbutton RGB LED datapoint (BAOS mode)</comment>
        <translation>LED du bouton de séquence</translation>
    </message>
</context>
<context>
    <name>SeasonSelection</name>
    <message>
        <location filename="../../../qml/elements/shared/SeasonSelection.qml" line="+17"/>
        <source>Heating / Cooling</source>
        <comment>Visualization::ThermoHeatingCoolingSelection::Label - Thermostat heating/cooling mode mode selection title</comment>
        <translation>Chauffage / Refroidissement</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Heating</source>
        <comment>Visualization::ThermoHeatingCoolingSelection::Label - Heating mode</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cooling</source>
        <comment>Visualization::ThermoHeatingCoolingSelection::Label - Cooling mode</comment>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Apply only to this one</source>
        <comment>Visualization::ThermoHeatingCoolingSelection::Label - Apply only to this element</comment>
        <translation>Appliquer uniquement à celui-ci</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply to all</source>
        <comment>Visualization::ThermoHeatingCoolingSelection::Label - Apply selection to all label</comment>
        <translation>Appliquer à tous</translation>
    </message>
</context>
<context>
    <name>Small</name>
    <message>
        <location filename="../../../qml/elements/thermo_logic/Small.qml" line="+33"/>
        <source>Set point</source>
        <comment>Visualization::ElementThermoLogic::Label - Set point caption</comment>
        <translation>Consigne</translation>
    </message>
    <message>
        <location filename="../../../qml/elements/thermostat/Small.qml" line="+45"/>
        <source>Set point</source>
        <comment>Visualization::ElementThermostat::Label - Set point caption</comment>
        <translation>Consigne</translation>
    </message>
</context>
<context>
    <name>TDate</name>
    <message>
        <location filename="../../../qml/controls/tumbler/TDate.qml" line="+11"/>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>TaskModel</name>
    <message>
        <location filename="../../../src/db/datamodels/scheduler/TaskModel.cpp" line="+122"/>
        <source>sunrise</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Astronomical clock task summary trigger &apos;sunrise&apos;</comment>
        <translation>lever du soleil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunset</source>
        <comment>Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Astronomical clock task summary trigger &apos;sunset&apos;</comment>
        <translation>coucher du soleil</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <location filename="../../../src/theme/Theme.cpp" line="+488"/>
        <source>Do nothing</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.* Action &apos;do nothing&apos;</comment>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.001 Action &apos;off&apos;</comment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.001 Action &apos;on&apos;</comment>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>False</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.002 Action &apos;false&apos;</comment>
        <translation>Faux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>True</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.002 Action &apos;true&apos;</comment>
        <translation>Vrai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.003 Action &apos;disable&apos;</comment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enable</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.003 Action &apos;enable&apos;</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No ramp</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.004 Action &apos;no ramp&apos;</comment>
        <translation>Pas de rampe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ramp</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.004 Action &apos;ramp&apos;</comment>
        <translation>Rampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No alarm</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.005 Action &apos;no alarm&apos;</comment>
        <translation>Pas d&apos;alarme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarm</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.005 Action &apos;alarm&apos;</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.006 Action &apos;low&apos;</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.006 Action &apos;high&apos;</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.007 Action &apos;decrease&apos;</comment>
        <translation>Diminuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.007 Action &apos;increase&apos;</comment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.008 Action &apos;up&apos;</comment>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.008 Action &apos;down&apos;</comment>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.009 Action &apos;down&apos;</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.009 Action &apos;close&apos;</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.010 Action &apos;stop&apos;</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.010 Action &apos;start&apos;</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.011 Action &apos;inactive&apos;</comment>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Active</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.011 Action &apos;active&apos;</comment>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not inverted</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.012 Action &apos;not inverted&apos;</comment>
        <translation>Non inversé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inverted</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.012 Action &apos;inverted&apos;</comment>
        <translation>Inversé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start/stop</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.013 Action &apos;start/stop&apos;</comment>
        <translation>Marche/arrêt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyclically</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.013 Action &apos;cyclically&apos;</comment>
        <translation>Cycliquement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.014 Action &apos;fixed&apos;</comment>
        <translation>Fixe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calculated</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.014 Action &apos;calculated&apos;</comment>
        <translation>Calculé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No action</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.015 Action &apos;no action&apos;</comment>
        <translation>Aucune action</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset command</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.015 Action &apos;reset command&apos;</comment>
        <translation>Commande de réinitialisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No action</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.016 Action &apos;no action&apos;</comment>
        <translation>Aucune action</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acknowledge command</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.016 Action &apos;acknowledge command&apos;</comment>
        <translation>Commande d&apos;acquittement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger (0)</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.017 Action &apos;trigger 0&apos;</comment>
        <translation>Déclenchement (0)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger (1)</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.017 Action &apos;trigger 1&apos;</comment>
        <translation>Déclenchement (1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not occupied</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.018 Action &apos;not occupied&apos;</comment>
        <translation>Inoccupé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Occupied</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.018 Action &apos;occupied&apos;</comment>
        <translation>Occupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.019 Action &apos;closed&apos;</comment>
        <translation>Fermé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.019 Action &apos;open&apos;</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logical function OR</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.021 Action &apos;logical OR&apos;</comment>
        <translation>Fonction logique OU</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logical function AND</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.021 Action &apos;logical AND&apos;</comment>
        <translation>Fonction logique ET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene A</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.022 Action &apos;scene A&apos;</comment>
        <translation>Scène A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scene B</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.022 Action &apos;scene B&apos;</comment>
        <translation>Scène B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only move Up/Down mode</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.023 Action &apos;move up/down&apos;</comment>
        <translation>Mode Monter/Descendre uniquement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Up/Down + StepStop mode</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.023 Action &apos;move/step up/down&apos;</comment>
        <translation>Mode Monter/Descendre + Pas/Arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.024 Action &apos;day&apos;</comment>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Night</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.024 Action &apos;night&apos;</comment>
        <translation>Nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.100 Action &apos;heat&apos;</comment>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.100 Action &apos;cool&apos;</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon none</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon generic</comment>
        <translation>Générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon counter</comment>
        <translation>Compteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datalog</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon datalog</comment>
        <translation>Journal de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Humidity</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon humidity</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon heating</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon light</comment>
        <translation>Lumière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon cooling</comment>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon temperature</comment>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon weather</comment>
        <translation>Météo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon ventilation</comment>
        <translation>Ventilation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon energy</comment>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic meter</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon generic meter</comment>
        <translation>Compteur générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CO2</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon CO2</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind speed</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon wind speed</comment>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon brightness</comment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>None</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon none</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Counter</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon counter</comment>
        <translation>Compteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datalog</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon datalog</comment>
        <translation>Journal de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Humidity</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon humidity</comment>
        <translation>Humidité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon heating</comment>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon light</comment>
        <translation>Lumière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon cooling</comment>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon temperature</comment>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weather</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon weather</comment>
        <translation>Météo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon ventilation</comment>
        <translation>Ventilation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon energy</comment>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic meter</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon generic meter</comment>
        <translation>Compteur générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon door</comment>
        <translation>Porte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon gate</comment>
        <translation>Portail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon generic</comment>
        <translation>Générique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon music</comment>
        <translation>Musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon padlock</comment>
        <translation>Serrure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presence</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon presence</comment>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutter</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon shutter</comment>
        <translation>Volet roulant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon window</comment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon alarm</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scene</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon scene</comment>
        <translation>Scène</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Generic on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type generic On/Off</comment>
        <translation>Générique marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type light On/Off</comment>
        <translation>Lumière allumée/éteinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Presence in/out</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type presence In/Out</comment>
        <translation>Présence présent/absent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type door Open/Closed</comment>
        <translation>Porte fermée/ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Padlock lock/unlock</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type padlock Locked/Unlocked</comment>
        <translation>Cadenas verrouillé/déverrouillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm alarm/normal</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type alarm Alarm/Normal</comment>
        <translation>Alarme alarme/normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type window Closed/Open</comment>
        <translation>Fenêtre fermée/ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doorlock close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type doorlock Close/Open</comment>
        <translation>Serrure fermée/ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type garage Close/Open</comment>
        <translation>Garage fermé/ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type ventilation On/Off</comment>
        <translation>Ventilation marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type load On/Off</comment>
        <translation>Charge marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type heating On/Off</comment>
        <translation>Chauffage marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clima on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type clima On/Off</comment>
        <translation>Climatisation marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Socket on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type socket On/Off</comment>
        <translation>Prise marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sprinkler on/off</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type sprinkler On/Off</comment>
        <translation>Arrosage marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window roof close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type window roof Close/Open</comment>
        <translation>Fenêtre de toit fermée/ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day/night</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type Day/Night</comment>
        <translation>Jour/nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shutter close/open</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type shutter Close/Open</comment>
        <translation>Volet roulant fermé/ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain/no rain</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type rain Rain/No rain</comment>
        <translation>Pluie/pas de pluie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wind/no wind</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type wind Wind/No wind blowing</comment>
        <translation>Vent/pas de vent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shutter</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type shutter</comment>
        <translation>Volet roulant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type door</comment>
        <translation>Porte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type window</comment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type garage</comment>
        <translation>Garage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window roof</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type window roof</comment>
        <translation>Fenêtre de toit</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>It is not possible to import *.xvqb files into %3 %1 A Trelmark %2. Please use %1 B Trelmark 2.0 or higher and make sure that you have HW version B of the %3 %1.</source>
        <comment>Preferences::Configuration::Exportimport::Popup::Text - Unsupported file type xvqb description</comment>
        <translation>Impossible d&apos;importer des fichiers *.xvqb dans %3 %1 A Trelmark %2. Veuillez utiliser %1 B Trelmark 2.0 ou supérieur et vérifier que vous disposez de la version matérielle B du %3 %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bath</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Bath picture</comment>
        <translation>salle de bain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>guest bath</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Guest bath picture</comment>
        <translation>salle de bain invités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bedroom</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Bedroom picture</comment>
        <translation>chambre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kitchen</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Kitchen picture</comment>
        <translation>cuisine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>living</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Living room picture</comment>
        <translation>salon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>living</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Living room 2 picture</comment>
        <translation>salon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>office</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Office picture</comment>
        <translation>bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>child</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Child picture</comment>
        <translation>chambre d&apos;enfant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wardrobe</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Wardrobe picture</comment>
        <translation>dressing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fitness</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Fitness picture</comment>
        <translation>fitness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hotel room</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Hotel room picture</comment>
        <translation>chambre d&apos;hôtel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spa</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Spa picture</comment>
        <translation>spa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stairway</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Stairway picture</comment>
        <translation>escalier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>floor</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Floor picture</comment>
        <translation>couloir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entrance</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Entrance picture</comment>
        <translation>entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>garage</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Garage picture</comment>
        <translation>garage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>garden</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Garden picture</comment>
        <translation>jardin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outdoor</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Outdoor picture</comment>
        <translation>extérieur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lobby</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Lobby picture</comment>
        <translation>hall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>terrace</source>
        <comment>Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Terrace picture</comment>
        <translation>terrasse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>transparent</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Transparent</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Yellow</comment>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light orange</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light orange</comment>
        <translation>orange clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Orange</comment>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Blue</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Pink</comment>
        <translation>rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Red</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light blue</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light blue</comment>
        <translation>bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light green</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light green</comment>
        <translation>vert clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lime</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Lime</comment>
        <translation>vert citron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dark blue</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Dark blue</comment>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>purple</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Purple</comment>
        <translation>violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turquoise</source>
        <comment>Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Turquoise</comment>
        <translation>turquoise</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DPT1.001 Switch</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT1.001 switch</comment>
        <translation>DPT1.001 Commutation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.010 0..255</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.0.10 0...255</comment>
        <translation>DPT5.010 0..255</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.001 0..100</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.0.10 0...100</comment>
        <translation>DPT5.001 0..100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.003 0..360</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.003 0...360</comment>
        <translation>DPT5.003 0..360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT6.010 -128..127</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT6.010 -128...127</comment>
        <translation>DPT6.010 -128..127</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT7.001 0..65535</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT7.001 0...65535</comment>
        <translation>DPT7.001 0..65535</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT8.001 −32768..32767</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT8.001 −32768...32767</comment>
        <translation>DPT8.001 −32768..32767</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DPT13.001 −2147483648..2147483647</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT13.001 −2147483648...2147483647</comment>
        <translation>DPT13.001 −2147483648..2147483647</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>DPT9.* 2byte floating point</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT9.* 2byte floating point</comment>
        <translation>DPT9.* Virgule flottante 2 octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT12.001 0..4294967295</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT12.001 0...4294967295</comment>
        <translation>DPT12.001 0..4294967295</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DPT14.* 4 byte floating point</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT14.* 4 byte floating point</comment>
        <translation>DPT14.* Virgule flottante 4 octets</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DPT1.001 switch</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.001 switch</comment>
        <translation>DPT1.001 commutation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.002 boolean</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.002 boolean</comment>
        <translation>DPT1.002 booléen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.003 enable</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.003 enable</comment>
        <translation>DPT1.003 activation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.004 ramp</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.004 ramp</comment>
        <translation>DPT1.004 rampe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.005 alarm</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.005 alarm</comment>
        <translation>DPT1.005 alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.006 binary value</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.006 binary value</comment>
        <translation>DPT1.006 valeur binaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.007 step</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.007 step</comment>
        <translation>DPT1.007 pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.008 up/down</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.008 up/down</comment>
        <translation>DPT1.008 monter/descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.009 open/close</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.009 open/close</comment>
        <translation>DPT1.009 ouvrir/fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.010 start/stop</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.010 start</comment>
        <translation>DPT1.010 marche/arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.011 state</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.011 state</comment>
        <translation>DPT1.011 état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.012 invert</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.012 invert</comment>
        <translation>DPT1.012 inversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.013 dim send style</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.013 dim send style</comment>
        <translation>DPT1.013 mode d&apos;envoi de variation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.014 input source</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.014 input source</comment>
        <translation>DPT1.014 source d&apos;entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.015 reset</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.015 reset</comment>
        <translation>DPT1.015 réinitialisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.016 acknowledge</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.016 acknowledge</comment>
        <translation>DPT1.016 acquittement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.017 trigger</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.017 Trigger</comment>
        <translation>DPT1.017 déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.018 occupancy</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.018 occupancy</comment>
        <translation>DPT1.018 occupation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.019 window/door</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.019 window/door</comment>
        <translation>DPT1.019 fenêtre/porte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.021 logical function</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.021 logical function</comment>
        <translation>DPT1.021 fonction logique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.022 scene</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.022 scene AB</comment>
        <translation>DPT1.022 scène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.023 shutter/blinds mode</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.023 shutter/blinds mode</comment>
        <translation>DPT1.023 mode volet/store</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.024 day/night</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.024 day/night</comment>
        <translation>DPT1.024 jour/nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT1.100 heat/cool</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.100 heat/cool</comment>
        <translation>DPT1.100 chauffage/refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.001 percentage</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.001 percentage</comment>
        <translation>DPT5.001 pourcentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.003 angle</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.003 angle</comment>
        <translation>DPT5.003 angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.005 ratio</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.005 ratio</comment>
        <translation>DPT5.005 rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.006 tariff</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.006 Tariff</comment>
        <translation>DPT5.006 tarif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPT5.010 counter pulses</source>
        <comment>Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.010 counter pulses</comment>
        <translation>DPT5.010 impulsions de comptage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto</source>
        <comment>Preferences::App::Menu::Entry::Selection - Language auto detection</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <comment>Preferences::App::Menu::Entry::Selection - Language English, key &quot;en&quot;</comment>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <comment>Preferences::App::Menu::Entry::Selection - Language German, key &quot;de&quot;</comment>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <comment>Preferences::App::Menu::Entry::Selection - Language Italian, key &quot;it&quot;</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <comment>Preferences::App::Menu::Entry::Selection - Language French, key &quot;fr&quot;</comment>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Light</source>
        <comment>Preferences::App::Menu::Entry::Selection - Theme &quot;Light&quot;</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <comment>Preferences::App::Menu::Entry::Selection - Theme &quot;Dark&quot;</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Please ensure that you are using the correct software version of the Trelmark and the ZAV.

9063-Axx %1 7&quot; HW version A: Trelmark 1.X, ZAV 1.X
9063-Bxx %1 7&quot; HW version B: Trelmark 2.X, ZAV 2.X

In addition, ensure that the software version on the %1 is updated before commissioning.</source>
        <comment>Preferences::Configuration::Exportimport::Dialog::Text - Export update hint description</comment>
        <translation>Veuillez vous assurer que vous utilisez la bonne version logicielle de Trelmark et du ZAV.

9063-Axx %1 7&quot; version matérielle A : Trelmark 1.X, ZAV 1.X
9063-Bxx %1 7&quot; version matérielle B : Trelmark 2.X, ZAV 2.X

Assurez-vous également que la version logicielle du %1 est mise à jour avant la mise en service.</translation>
    </message>
</context>
<context>
    <name>Theme_t</name>
    <message>
        <location filename="../../../src/theme/Theme_t.cpp" line="+463"/>
        <source>None</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type none</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUTO-COM-PRE-ECO-OFF</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 1</comment>
        <translation>AUTO-COM-PRE-ECO-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-PRE-ECO-OFF</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 2</comment>
        <translation>COM-PRE-ECO-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-STBY-NIGHT-FROST</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 3</comment>
        <translation>COM-STBY-NUIT-HORS-GEL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ON-OFF</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 4</comment>
        <translation>MARCHE-ARRÊT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-STBY-NIGHT-FROST ANALOGUE RTH</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 100</comment>
        <translation>COM-STBY-NUIT-HORS-GEL THERMOSTAT ANALOGIQUE</translation>
    </message>
</context>
<context>
    <name>UserPref</name>
    <message>
        <location filename="../../../src/db/local/UserPref.cpp" line="+21"/>
        <source>Disabled</source>
        <comment>Preferences::App::Autostart::Label - Autostart disabled</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground</source>
        <comment>Preferences::App::Autostart::Label - Foreground autostart</comment>
        <translation>Premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <comment>Preferences::App::Autostart::Label - Background autostart</comment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fatal</source>
        <comment>Preferences::App::Log::Label - Log level fatal</comment>
        <translation>Fatal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exception</source>
        <comment>Preferences::App::Log::Label - Log level exception</comment>
        <translation>Exception</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <comment>Preferences::App::Log::Label - Log level error</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <comment>Preferences::App::Log::Label - Log level warning</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Info</source>
        <comment>Preferences::App::Log::Label - Log level info</comment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debug</source>
        <comment>Preferences::App::Log::Label - Log level debug</comment>
        <translation>Débogage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full</source>
        <comment>Preferences::App::Log::Label - Log level full (verbose)</comment>
        <translation>Complet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Internal</source>
        <comment>Preferences::App::DeveloperOptions::Icons::Label - Internal (standard) icons directory</comment>
        <translation>Interne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <comment>Preferences::App::DeveloperOptions::Icons::Label - Custom icons directory</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Landscape</source>
        <comment>Preferences::App::Orientation::Label - Orientation Landscape</comment>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portrait</source>
        <comment>Preferences::App::Orientation::Label - Orientation Portrait</comment>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto</source>
        <comment>Preferences::App::ElementDesign::Label - Automatic size (as defined in product database)</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CLASSIC</source>
        <comment>Preferences::App::ElementDesign::Label - CLASSIC design</comment>
        <translation>CLASSIC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLIM</source>
        <comment>Preferences::App::ElementDesign::Label - SLIM design</comment>
        <translation>SLIM</translation>
    </message>
</context>
<context>
    <name>UserStore</name>
    <message>
        <location filename="../../../src/db/stores/UserStore.cpp" line="+101"/>
        <source>New user</source>
        <comment>Preferences::Configuration::Users::UsersList::User::Title - New name</comment>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Administrator</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for administrator user</comment>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for anonymous user</comment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown user</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for unknown user</comment>
        <translation>Utilisateur inconnu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>System user with full permissions</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for administrator user</comment>
        <translation>Utilisateur système avec toutes les autorisations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default user, active when no user logged in</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for anonymous user</comment>
        <translation>Utilisateur par défaut, actif lorsqu&apos;aucun utilisateur n&apos;est connecté</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>No permissions</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission NONE</comment>
        <translation>Aucune autorisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission VIEW</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Control</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission OPERATION</comment>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission SCHEDULES</comment>
        <translation>Programmations horaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequences</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission SEQUENCES</comment>
        <translation>Séquences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence simulation</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission PRESENCE SIMULATION</comment>
        <translation>Simulation de présence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User preferences</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission USER PREFERENCES</comment>
        <translation>Préférences utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Administration</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission ADMIN PREFERENCES</comment>
        <translation>Administration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <comment>Preferences::Configuration::Users::Label - Localized name for permission UNKNOWN</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No permission required at all</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission NONE</comment>
        <translation>Aucune autorisation requise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>View elements</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission VIEW</comment>
        <translation>Afficher les éléments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operate on elements</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission OPERATION</comment>
        <translation>Commander les éléments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manage schedules</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission SCHEDULES</comment>
        <translation>Gérer les programmations horaires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manage sequences</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission SEQUENCES</comment>
        <translation>Gérer les séquences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access presence simulation</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission PRESENCE SIMULATION</comment>
        <translation>Accéder à la simulation de présence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access user preferences</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission USER PREFERENCES</comment>
        <translation>Accéder aux préférences utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access Administration</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission ADMIN PREFERENCES</comment>
        <translation>Accéder à l&apos;administration</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operate central functions</source>
        <comment>Preferences::Configuration::Users::Label - Localized description for permission OPERATION for rooms</comment>
        <translation>Commander les fonctions centrales</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../../qml/main/main.qml" line="+21"/>
        <source>INFO</source>
        <comment>Visualization::Popup::Title - Message box title of the info level</comment>
        <translation>INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WARNING</source>
        <comment>Visualization::Popup::Title - Message box title of the warning level</comment>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERROR</source>
        <comment>Visualization::Popup::Title - Message box title of the error level</comment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALARM</source>
        <comment>Visualization::Popup::Title - Message box title of the alarm level</comment>
        <translation>ALARME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAFETY HINT!</source>
        <comment>Visualization::Popup::Title - Message box title of the safety hint level</comment>
        <translation>CONSIGNE DE SÉCURITÉ !</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Database migration in progress</source>
        <comment>Visualization::Label - Loading screen text while the database is migrated</comment>
        <translation>Migration de la base de données en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database migration done</source>
        <comment>Visualization::Popup::Title - Database migration finished</comment>
        <translation>Migration de la base de données terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database migration failed with error</source>
        <comment>Visualization::Popup::Text - Database migration failed</comment>
        <translation>Échec de la migration de la base de données avec l&apos;erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With this version &quot;%1&quot; the data structure has changed.
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Visualization::Popup::Text - Database migrated, update the configuration tool</comment>
        <translation>Avec cette version « %1 », la structure des données a changé.
 Les données ont été converties. Veuillez mettre à jour votre outil de configuration %2</translation>
    </message>
    <message>
        <location filename="../../../qml/main/PinLock.qml" line="+45"/>
        <source>Enter your PIN code</source>
        <comment>Visualization::PinLock::Title - Default title of the PIN input</comment>
        <translation>Saisissez votre code PIN</translation>
    </message>
    <message>
        <location filename="../../../qml/main/UpdateDisclaimer.qml" line="+10"/>
        <source>Sofware Update</source>
        <comment>Visualization::Popup::Title - Software update disclaimer</comment>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show software update hint again</source>
        <comment>Visualization::Popup::Label - Software update disclaimer show again switch</comment>
        <translation>Afficher à nouveau l&apos;avis de mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Software Update instructions</source>
        <comment>Visualization::Popup::Label - Software update disclaimer link</comment>
        <translation>Instructions de mise à jour logicielle</translation>
    </message>
</context>
<context>
    <name>pref</name>
    <message>
        <location filename="../../../qml/main/pref.qml" line="+345"/>
        <source>NEXT</source>
        <comment>Preferences::NavigationBar::Button - Next step of a wizard</comment>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <location filename="../../../qml/main/runtime.qml" line="+24"/>
        <source>PROG</source>
        <comment>Visualization::Label - Connection status icon label for &apos;offline prograaming&apos; mode</comment>
        <translation>PROG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DEMO</source>
        <comment>Visualization::Label - Connection status icon label for &apos;demo&apos; mode</comment>
        <translation>DÉMO</translation>
    </message>
    <message>
        <location filename="../../../qml/main/ConnectionInfo.qml" line="+19"/>
        <source>CONNECTION STATUS</source>
        <comment>Visualization::Popup::Title - Connection icon status explanation popup</comment>
        <translation>ÉTAT DE LA CONNEXION</translation>
    </message>
</context>
</TS>
