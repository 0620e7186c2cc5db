"""The npm packages that hold the props and the typeface."""

from . import project

LOCK_FILE = project.ROOT / "package-lock.json"
PROPS = "@iconify-json/fluent-emoji-flat"
TYPEFACE = "@expo-google-fonts/baloo-bhaijaan-2"


def folder(package):
    """Where a package is, after installing it if it is missing or out of date."""
    modules = project.ROOT / "node_modules"
    stamp = modules / ".installed-lock"
    wanted = project.digest(LOCK_FILE)
    with project.lock("npm"):
        if not stamp.is_file() or stamp.read_text() != wanted:
            options = ["--prefer-offline", "--ignore-scripts", "--no-audit", "--no-fund"]
            try:
                project.run("npm", "ci", *options, folder=project.ROOT)
            except project.AssetError as error:
                raise project.ToolError(
                    "npm could not install the props and the typeface of package-lock.json (is the "
                    f"npm registry reachable, or its cache filled?): {error}") from None
            stamp.write_text(wanted)
    return modules / package
