"""Runs one end-to-end test: run.py MODULE FUNCTION (ctest calls it once per test function)."""
import importlib
import os
import sys
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import SKIP_EXIT_CODE, Skip  # noqa: E402

module, function = sys.argv[1], sys.argv[2]
os.environ["PIGMENTIA_TEST"] = f"{module}.{function}"
try:
    getattr(importlib.import_module(module), function)()
except Skip as reason:
    print(f"SKIPPED {module}.{function}: {reason}")
    sys.exit(SKIP_EXIT_CODE)
except Exception:
    traceback.print_exc()
    print(f"FAILED {module}.{function}")
    sys.exit(1)
print(f"PASSED {module}.{function}")
