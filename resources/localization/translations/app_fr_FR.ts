<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppCore</name>
    <message>
        <location filename="../../../src/appcore/AppCore.cpp" line="+708"/>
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
        <location line="+1"/>
        <source>Failed to save file!</source>
        <comment>Preferences::Label::Popup::Title - Failed to save file</comment>
        <translation>Échec de l&apos;enregistrement du fichier !</translation>
    </message>
    <message>
        <location line="+502"/>
        <source>Connection timeout, please retry</source>
        <comment>Visualization::Popup::Title - Connection to device timeout</comment>
        <translation>Délai de connexion dépassé, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+97"/>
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
        <location line="+53"/>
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
        <location line="+30"/>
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
        <location line="+123"/>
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
        <location line="+44"/>
        <source>Unknown system error</source>
        <comment>Visualization::Popup::Text - Unknown system error, showing plain json</comment>
        <translation>Erreur système inconnue</translation>
    </message>
    <message>
        <location line="+116"/>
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
        <location line="+376"/>
        <source>copy</source>
        <comment>Preferences::Label - Prefix for name for copied elements, rooms etc.</comment>
        <translation>copie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Internal memory</source>
        <comment>Preferences::Resources::Label - KNX Ondrix drives internal memory</comment>
        <translation>Mémoire interne</translation>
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
        <location filename="../../../src/db/dbman/DbMan.cpp" line="+929"/>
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
        <location line="+123"/>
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
        <location line="+227"/>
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
        <location line="+767"/>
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
        <location line="+165"/>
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
        <location line="+14"/>
        <source>Database not readable.</source>
        <comment>Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database not readable</comment>
        <translation>Base de données illisible.</translation>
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
        <location line="+171"/>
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
        <location filename="../../../src/db/device/DeviceStore.cpp" line="+47"/>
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
    <name>Favorites</name>
    <message>
        <location filename="../../../src/db/local/Favorites.cpp" line="+5"/>
        <source>Favorites</source>
        <comment>Visualization::Label - favorite page title</comment>
        <translation>Favoris</translation>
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
        <location filename="../../../qml/prefstack/app/PApp.qml" line="+25"/>
        <source>Local App preferences</source>
        <comment>Preferences::App::Menu::Title - Local App preferences page title</comment>
        <translation>Préférences de l'application locale</translation>
    </message>
    <message>
        <location line="+201"/>
        <location line="+106"/>
        <source>Disabled</source>
        <comment>Preferences::App::Menu::Entry::Selection - Demo mode disabled</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-90"/>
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
        <location line="+11"/>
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
        <translation>Définir l'orientation de %1</translation>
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
        <translation>Afficher l'avis de mise à jour logicielle au démarrage</translation>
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
        <translation>Remplacer l'URL du cloud par défaut</translation>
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
        <location line="+8"/>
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
        <location line="+9"/>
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
        <location line="+8"/>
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
        <location line="+9"/>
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
        <location line="+9"/>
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
        <location line="+13"/>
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
        <location line="+10"/>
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
        <location line="+9"/>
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
        <location line="+9"/>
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
        <translation>Jusqu'au :</translation>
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
        <location filename="../../../qml/prefstack/PMain.qml" line="+40"/>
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
        <translation>Mode programmation ETS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable/Disable ETS programming mode</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - ETS programming mode</comment>
        <translation>Activer/désactiver le mode programmation ETS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Astronomical clock</source>
        <comment>Preferences::Main::Menu::Entry::Title - Astronomical clock</comment>
        <translation>Horloge astronomique</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location line="+8"/>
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
        <translation>Préférences de l'application locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preferences applied only to the local App</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Local App preferences</comment>
        <translation>Préférences appliquées uniquement à l'application locale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clean screen</source>
        <comment>Preferences::Main::Menu::Entry::Title - Clean screen</comment>
        <translation>Nettoyer l'écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start screen cleaner for gracefully cleaning the screen</source>
        <comment>Preferences::Main::Menu::Entry::Subtitle - Clean screen</comment>
        <translation>Démarrer le nettoyage d'écran pour nettoyer l'écran en douceur</translation>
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
        <location line="+9"/>
        <source>About %1</source>
        <comment>Preferences::Main::Menu::Entry::Title - About</comment>
        <translation>À propos de %1</translation>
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
        <location line="+10"/>
        <source>Date/time Synchronization</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Date/time synchronization</comment>
        <translation>Synchronisation date/heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronize date/time with KNX bus</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Date/time synchronization</comment>
        <translation>Synchroniser la date/l'heure avec le bus KNX</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location line="+9"/>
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
        <location line="+9"/>
        <source>Schedules panorama</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Title - Schedules panorama</comment>
        <translation>Vue d'ensemble des programmations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List of all available schedules</source>
        <comment>Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Schedules panorama</comment>
        <translation>Liste de toutes les programmations disponibles</translation>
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
    <name>TDate</name>
    <message>
        <location filename="../../../qml/controls/tumbler/TDate.qml" line="+12"/>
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
    <name>Theme</name>
    <message>
        <location filename="../../../src/theme/Theme.cpp" line="+486"/>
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
        <translation>AUTO-COM-PRE-ECO-OFF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-PRE-ECO-OFF</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 2</comment>
        <translation>COM-PRE-ECO-OFF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COM-STBY-NIGHT-FROST</source>
        <comment>Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 3</comment>
        <translation>COM-STBY-NIGHT-FROST</translation>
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
        <translation>COM-STBY-NIGHT-FROST ANALOGUE RTH</translation>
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
        <translation>Programmes horaires</translation>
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
        <translation>Gérer les programmes horaires</translation>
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
        <location filename="../../../qml/main/main.qml" line="+26"/>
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
        <location line="+6"/>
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
        <translation>Échec de la migration de la base de données avec l'erreur</translation>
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
        <location line="+635"/>
        <source>Enter your PIN code</source>
        <comment>Visualization::PinLock::Title - Default title of the PIN input</comment>
        <translation>Saisissez votre code PIN</translation>
    </message>
    <message>
        <location line="+427"/>
        <source>Sofware Update</source>
        <comment>Visualization::Popup::Title - Software update disclaimer</comment>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show software update hint again</source>
        <comment>Visualization::Popup::Label - Software update disclaimer show again switch</comment>
        <translation>Afficher à nouveau l'avis de mise à jour logicielle</translation>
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
        <location filename="../../../qml/main/pref.qml" line="+334"/>
        <source>NEXT</source>
        <comment>Preferences::NavigationBar::Button - Next step of a wizard</comment>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <location filename="../../../qml/main/runtime.qml" line="+26"/>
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
        <location line="+386"/>
        <source>CONNECTION STATUS</source>
        <comment>Visualization::Popup::Title - Connection icon status explanation popup</comment>
        <translation>ÉTAT DE LA CONNEXION</translation>
    </message>
</context>
</TS>
