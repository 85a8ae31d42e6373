# The golden LaTeX of geometry in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex geometry
stdin:
a = (1; 0; 1)
b = (1; 1; 0)
угол(a,b)
A(1;0;0)
B(0;1;0)
C(0;0;1)
плоскость(ABC)
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\usepackage{tikz}
\begin{document}
\section*{Задание 1. Векторы и геометрия}
\noindent a = (1; 0; 1)\par
\noindent b = (1; 1; 0)\par
\noindent угол(a,b)\par
\noindent A(1;0;0)\par
\noindent B(0;1;0)\par
\noindent C(0;0;1)\par
\noindent плоскость(ABC)\par
\medskip

\textbf{угол(a,b):}

\[ \left(\vec{a},\vec{b}\right)=1\cdot 1+0\cdot 1+1\cdot 0=1 \]
\[ \left|\vec{a}\right|=\sqrt{{1}^{2}+{0}^{2}+{1}^{2}}=\sqrt{2}\approx 1.4142 \]
\[ \left|\vec{b}\right|=\sqrt{{1}^{2}+{1}^{2}+{0}^{2}}=\sqrt{2}\approx 1.4142 \]
\[ \text{cos}\left(\vec{a},\vec{b}\right)=\frac{\left(\vec{a},\vec{b}\right)}{\left|\vec{a}\right|\cdot \left|\vec{b}\right|}=\frac{1}{\sqrt{2}\cdot \sqrt{2}}=\frac{1}{2} \]
\[ \text{угол}\left(\vec{a},\vec{b}\right)=\text{arccos}\left(\frac{1}{2}\right)=\frac{\pi }{3} \]
\[ \boxed{\text{угол}\left(\vec{a},\vec{b}\right)=\frac{\pi }{3}} \]
\medskip

\textbf{плоскость(ABC):}

\par{\raggedright\hangindent=2\mathindent\hangafter=1\noindent\hspace*{\mathindent}\(\displaystyle {\renewcommand{\arraystretch}{1.4}\left|\begin{array}{rrr}x-1 & y & z \\ -1 & 1 & 0 \\ -1 & 0 & 1\end{array}\right|}=\left(x-1\right)\cdot \left(1\cdot 1-0\cdot 0\right)-y\cdot \left(-1\cdot 1-0\cdot \left(-1\right)\right)+z\cdot \left(-1\cdot 0-1\cdot \left(-1\right)\right)=x-1+y+z=0\)\par}
\[ x+y+z-1=0 \]
\[ \boxed{\text{плоскость}\left(ABC\right)\text{: }x+y+z-1=0} \]
\begin{center}
\begin{tikzpicture}[x=5.32cm,y=5.32cm,line cap=round]
\definecolor{tvxline}{RGB}{31,95,191}
\clip (-0.52,-0.52) rectangle (1.17,1.17);
\draw[thick] (-0.35,-0.35) -- (1,0);
\draw[thick] (1,0) -- (0,1);
\draw[thick] (0,1) -- (-0.35,-0.35);
\fill (-0.35,-0.35) circle[radius=1.6pt] ++(-0.25cm,-0.25cm) node{$A$};
\fill (1,0) circle[radius=1.6pt] ++(0.34cm,-0.09cm) node{$B$};
\fill (0,1) circle[radius=1.6pt] ++(-0.09cm,0.34cm) node{$C$};
\end{tikzpicture}
\end{center}
\end{document}
stderr:
status: 0
